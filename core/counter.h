// A value that counts up to a threshold, rewinding or stopping when it passes it.
#pragma once

class Counter {
 public:
  Counter() = default;
  explicit Counter(float threshold) : m_Thres(threshold) {}

  float m_Thres = 0;
  float m_val = 0;
  bool m_bRunning = true;
  bool m_bAutoRewind = true;
  bool m_bAutoStop = false;

  float Threshold() const { return m_Thres; }
  void Threshold(float t) { m_Thres = t; }
  float CurVal() const { return m_val; }
  void CurVal(float v) { m_val = v; }

  // True in the call whose step takes the value strictly past the threshold.
  bool Update(float v) {
    if (!m_bRunning) return false;
    m_val += v;
    if (m_val > m_Thres) {
      if (m_bAutoRewind) m_val = 0;
      if (m_bAutoStop) m_bRunning = false;
      return true;
    }
    return false;
  }
  bool SetRunning(bool running) {
    bool was = m_bRunning;
    m_bRunning = running;
    return was;
  }
  void Stop() { m_val = 0; }
  void Rewind() { m_val = 0; }
  void SetToMax() { m_val = m_Thres; }
  void SetAutoRewind(bool on) { m_bAutoRewind = on; }
  void SetAutoStop(bool on) { m_bAutoStop = on; }
  float GetLeftTime() const { return m_Thres - m_val; }
};
