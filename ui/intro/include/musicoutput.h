// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the intro's music goes: FluidSynth's default audio driver, or a named one ("file"
// writes what would be heard to fileName in real time; "null" hears nothing).
struct MusicOutput {
    QString driver;
    QString fileName;
};
