// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test: Qt's test mode sends settings and data to a test folder, never to
// the user's own, before anything asks where they are.
#include <QStandardPaths>

namespace
{

const bool testMode = [] {
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();

} // namespace
