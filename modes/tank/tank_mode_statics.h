// The tank mode's static state (the scheme selection, the aim lock and the
// static events), back at its start values, so runs in one process repeat.
#pragma once

void reset_tank_mode_statics();
