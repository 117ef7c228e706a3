// SPDX-License-Identifier: GPL-3.0-or-later
#include "designfont.h"

namespace DesignFont
{

namespace
{

// The style hint lets Qt substitute a face of the same kind when the named family is not
// installed.
QFont make(const QString &family, QFont::StyleHint hint, double points, bool bold)
{
    QFont font(family);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

// Callers get bold unless they pass false, as the header's default says.
QFont sans(double points, bool bold)
{
    return make(QStringLiteral("Liberation Sans"), QFont::SansSerif, points, bold);
}

QFont serif(double points, bool bold)
{
    return make(QStringLiteral("Liberation Serif"), QFont::Serif, points, bold);
}

} // namespace DesignFont
