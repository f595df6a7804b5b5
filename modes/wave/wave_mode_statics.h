// The wave mode's static state (its run counters, level record and static
// events), back at its start values, so runs in one process repeat.
#pragma once

void reset_wave_mode_statics();
