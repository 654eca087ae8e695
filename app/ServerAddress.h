// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cifrolo developers
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// Where a computer room keeps its shared practice history: a PostgreSQL
// server named by a URI in cifrolo.conf or in $CIFROLO_HISTORIAL. Without one
// the history stays in the local file alone.
namespace ServerAddress {

struct Address {
    QString user;      // empty: the login name, as the client library does
    QString password;  // never shown, never logged
    QString host;      // empty: this computer's local socket
    int port = 5432;
    QString database = QStringLiteral("cifrolo");
    // Client options that passed the parser (sslmode, connect_timeout ...).
    std::vector<std::pair<QString, QString>> options;

    bool operator==(const Address&) const = default;
};

// Parses postgresql://user:password@host:port/database?sslmode=... (also
// "postgres://"); every part is percent-decoded, an IPv6 host stands in
// brackets. Nothing when the text is no such URI; problem then says why, in
// Spanish, without the password.
std::optional<Address> Parse(const QString& uri, QString* problem = nullptr);

// The address as a URI for messages and logs: the password as "****".
QString Shown(const Address& address);

// Options for QSqlDatabase::setConnectOptions: the parsed ones, plus the
// time limits that keep a dead server from holding a connection for long
// (connect_timeout, keepalives) where the URI set none.
QString ConnectOptions(const Address& address);

// Where the setting was found.
struct Setting {
    QString uri;         // empty: no server, the local file alone
    QString source;      // the file read, or "CIFROLO_HISTORIAL"
    QStringList warnings;  // for the log: a file others can read, ...
};

// Looks for historial/servidor in cifrolo.conf under configHome/cifrolo,
// then under each of systemDirs/cifrolo; the first file holding the key wins
// (an empty value there means no server). A non-empty environment value
// overrides both.
Setting Find(const QString& environmentValue, const QString& configHome,
             const QStringList& systemDirs);

// Find() with $CIFROLO_HISTORIAL, $XDG_CONFIG_HOME (~/.config) and
// $XDG_CONFIG_DIRS (/etc/xdg).
Setting FindForThisUser();

}  // namespace ServerAddress
