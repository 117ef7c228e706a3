// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "localized.h"

// Texts that more than one window shows, kept once so that they stay alike.
namespace SharedCaptions
{

// The witnesses and the Judge, as the main window captions them and the shield names them.
// The witness of the first two Nieces is the witness of the past.
inline constexpr Localized PastWitness{"Svjedok prošlosti", "Zeuge der Vergangenheit",
                                       "Testimony of the past"};
inline constexpr Localized FutureWitness{"Svjedok budućnosti", "Zeuge der Zukunft",
                                         "Testimony of the future"};
inline constexpr Localized Judge{"Sudac", "Richter", "Judge"};

// A print that failed, in any window that prints.
inline constexpr Localized PrintFailed{"Greska! Tiskanje nije moguce!",
                                       "Fehler. Drucken ist nicht möglich!",
                                       "Error! It is not possible to print!"};

} // namespace SharedCaptions
