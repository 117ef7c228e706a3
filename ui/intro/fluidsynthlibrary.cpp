// SPDX-License-Identifier: GPL-3.0-or-later
#include "fluidsynthlibrary.h"

#include "introlog.h"

#include <QLibrary>

namespace
{

template <typename Function> bool resolve(QLibrary &library, const char *name, Function &into)
{
    // A missing symbol resolves to nullptr, which the caller counts as failure.
    into = reinterpret_cast<Function>(library.resolve(name));
    return into != nullptr;
}

} // namespace

const FluidSynthLibrary *FluidSynthLibrary::get()
{
    // Loaded once, thread-safely, and kept for the rest of the run.
    static const FluidSynthLibrary *const loaded = []() -> const FluidSynthLibrary * {
        // With version 3, QLibrary looks on Unix for the library with major version 3. Being
        // static, it stays loaded, so the resolved pointers stay valid for the whole run.
        static QLibrary library(QStringLiteral("fluidsynth"), 3);
        // Value-initialised, so every member that has not been resolved is null.
        static FluidSynthLibrary api{};
        if (!library.load()) {
            qCWarning(lcMusic).noquote()
                << "no music: cannot load FluidSynth:" << library.errorString();
            // A failed load is cached as well: every later call returns nullptr without trying
            // again.
            return nullptr;
        }
        FluidSynthLibrary &f = api;
        // The && chain stops at the first function that is missing, so errorString below reports
        // that one.
        const bool all =
            resolve(library, "new_fluid_settings", f.new_fluid_settings) &&
            resolve(library, "delete_fluid_settings", f.delete_fluid_settings) &&
            resolve(library, "fluid_settings_setstr", f.fluid_settings_setstr) &&
            resolve(library, "new_fluid_synth", f.new_fluid_synth) &&
            resolve(library, "delete_fluid_synth", f.delete_fluid_synth) &&
            resolve(library, "fluid_synth_sfload", f.fluid_synth_sfload) &&
            resolve(library, "fluid_synth_all_sounds_off", f.fluid_synth_all_sounds_off) &&
            resolve(library, "new_fluid_audio_driver", f.new_fluid_audio_driver) &&
            resolve(library, "delete_fluid_audio_driver", f.delete_fluid_audio_driver) &&
            resolve(library, "new_fluid_player", f.new_fluid_player) &&
            resolve(library, "delete_fluid_player", f.delete_fluid_player) &&
            resolve(library, "fluid_player_add", f.fluid_player_add) &&
            resolve(library, "fluid_player_play", f.fluid_player_play) &&
            resolve(library, "fluid_player_stop", f.fluid_player_stop) &&
            resolve(library, "fluid_player_get_status", f.fluid_player_get_status) &&
            resolve(library, "fluid_set_log_function", f.fluid_set_log_function);
        if (!all)
            qCWarning(lcMusic).noquote()
                << "no music: FluidSynth lacks a function:" << library.errorString();
        // Only a fully resolved table is handed out; a partly filled one is never returned.
        return all ? &api : nullptr;
    }();
    return loaded;
}
