// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"
#include "sidewindow.h"

#include <QUrl>

#include <array>

class ProcessState;
class QLabel;
class QToolButton;

// The info window "Kontakt": the program's name, version and authors, and the makers' mail
// and web links.
class InfoWindow : public SideWindow
{
    Q_OBJECT
public:
    explicit InfoWindow(ProcessState &state, QWidget *parent = nullptr);
    ~InfoWindow() override;

private:
    // One link: its invitation, its icon, the address shown as text, and what it opens.
    struct Link {
        QLabel *invitation = nullptr;
        QToolButton *icon = nullptr;
        QLabel *address = nullptr;
        QUrl target;
    };
    enum { Mail, Web };

    void build();
    void load();
    void setUpLinks();
    void open(const Link &link);

    ProcessState &m_state;
    core::Language m_language = core::Language::English;
    std::array<Link, 2> m_links;
};
