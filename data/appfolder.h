// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace data
{

// The application folder (the databases, the tunes and pulvaris.ini) for a program whose file
// lies in programFolder. Run from the build tree, the folder holds pulvaris.ini beside the
// programs and is the folder itself; installed, the programs are in <prefix>/bin and the folder
// is <prefix>/share/pulvaris. When neither is there, the program's folder, as before, so that
// the messages about missing files name it.
QString findAppFolder(const QString &programFolder);

} // namespace data
