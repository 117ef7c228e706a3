// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

struct CastRun {
    int status = 0;
    QString output;
    QString error;
};

// The whole command: parses the arguments, casts, opens the database of the application
// folder and renders the chart. The stored language is read from the given settings when
// --lang is not given. Status 2 for bad arguments, 1 when no database opens or its texts cannot
// be read.
CastRun runCast(const QStringList &arguments, const QString &appFolder, const SettingsStore &store);
