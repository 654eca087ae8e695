// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cifrolo developers
#include "app/HistorySender.h"
#include "app/PracticeHistory.h"
#include "app/ServerAddress.h"
#include "app/ServerHistory.h"
#include "tests/support/ScratchPostgres.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

Practice::Sum MakeSum(const QString& player, int n)
{
    Practice::Sum s;
    s.player = player;
    s.startedAt = QDateTime(QDate(2026, 3, 2), QTime(9, 0)).addSecs(n);
    s.kind = Kind::Sumas3;
    s.rows = QStringLiteral("%1+38").arg(10 + n % 90);
    s.finished = n % 5 != 0;
    s.keys = {{1, 0, Practice::Box::Result, 5, 4, 900}, {2, 0, Practice::Box::Result, 5, 5, 300}};
    return s;
}

// Sums played on one computer, n from first on, written by its recorder.
void WriteLocal(const QString& file, int first, int count)
{
    PracticeHistory local(file);
    const QDateTime at(QDate(2026, 3, 2), QTime(9, 0));
    for (int n = first; n < first + count; ++n) {
        local.SumDealt(QStringLiteral("Ana"), Kind::Sumas3, QStringLiteral("%1+38").arg(n), at);
        local.KeyChecked(Practice::Box::Result, 0, 5, 4, at.addSecs(1));
        local.SumEnded(true, at.addSecs(2));
    }
}

qint64 Count(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
}

}  // namespace

class TestClassroom : public QObject {
    Q_OBJECT
    ScratchPostgres server_;
    bool haveServer_ = false;
    QString why_;

    QSqlDatabase Connect(const QString& name)
    {
        QString problem;
        if (!ServerHistory::Connect(name, server_.Address(), &problem))
            qWarning("%s", qUtf8Printable(problem));
        return QSqlDatabase::database(name, false);
    }

private slots:
    void initTestCase()
    {
        haveServer_ = server_.Start(&why_);
        if (!haveServer_)
            qWarning("No PostgreSQL for the server cases: %s", qUtf8Printable(why_));
    }

    void ParsesAddresses_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("parsed");  // user|password|host|port|database|options, or "!" + a word of the reason
        QTest::newRow("everything") << "postgresql://ana:s3cr%40t@aula.local:6543/clase?sslmode=require"
                                    << "ana|s3cr@t|aula.local|6543|clase|sslmode=require";
        QTest::newRow("defaults") << "postgresql://aula" << "||aula|5432|cifrolo|";
        QTest::newRow("short scheme, no host") << "postgres:///base" << "|||5432|base|";
        QTest::newRow("ipv6") << "postgresql://u@[fe80::1%25eth0]:5433/b" << "u||fe80::1%eth0|5433|b|";
        QTest::newRow("raw @ / : in password") << "postgresql://u:a@b/c:d@h/b" << "u|a@b/c:d|h|5432|b|";
        QTest::newRow("encoded database, socket") << "postgresql://%2Fvar%2Frun%2Fpostgresql/clase%201"
                                                  << "||/var/run/postgresql|5432|clase 1|";
        QTest::newRow("two options") << "postgresql://h/b?connect_timeout=3&application_name=aula%203"
                                     << "||h|5432|b|connect_timeout=3,application_name=aula 3";
        QTest::newRow("other scheme") << "mysql://h/b" << "!postgresql://";
        QTest::newRow("bad percent") << "postgresql://u:ab%4@h/b" << "!clave";
        QTest::newRow("non-utf8 percent") << "postgresql://h/%ff" << "!base de datos";
        QTest::newRow("bare ipv6") << "postgresql://::1/b" << "!corchetes";
        QTest::newRow("unclosed bracket") << "postgresql://[::1/b" << "!]";
        QTest::newRow("port zero") << "postgresql://h:0/b" << "!puerto";
        QTest::newRow("port too big") << "postgresql://h:70000/b" << "!puerto";
        QTest::newRow("port letters") << "postgresql://h:54x/b" << "!puerto";
        QTest::newRow("empty port") << "postgresql://h:/b" << "!puerto";
        QTest::newRow("two hosts") << "postgresql://h1,h2/b" << "!un servidor";
        QTest::newRow("path with slash") << "postgresql://h/a/b" << "!una sola palabra";
        QTest::newRow("unknown option") << "postgresql://h/b?foo=1" << "!foo";
        QTest::newRow("bad sslmode") << "postgresql://h/b?sslmode=always" << "!sslmode";
        QTest::newRow("option twice") << "postgresql://h/b?sslmode=require&sslmode=disable" << "!dos veces";
        QTest::newRow("semicolon smuggles an option") << "postgresql://h/b?application_name=x%3Bsslmode%3Ddisable"
                                                       << "!;";
        QTest::newRow("space") << "postgresql://h/b c" << "!espacios";
    }
    void ParsesAddresses()
    {
        QFETCH(QString, uri);
        QFETCH(QString, parsed);
        QString problem;
        const auto a = ServerAddress::Parse(uri, &problem);
        if (parsed.startsWith(QLatin1Char('!'))) {
            QVERIFY2(!a, qPrintable(uri));
            QVERIFY2(problem.contains(parsed.mid(1)), qPrintable(problem));
            QVERIFY(!problem.contains(QLatin1String("s3cr")));
            return;
        }
        QVERIFY2(a, qPrintable(problem));
        QStringList options;
        for (const auto& [k, v] : a->options)
            options << k + QLatin1Char('=') + v;
        QCOMPARE(QStringList({a->user, a->password, a->host, QString::number(a->port), a->database,
                              options.join(QLatin1Char(','))})
                     .join(QLatin1Char('|')),
                 parsed);
        QVERIFY(a->password.isEmpty() || !ServerAddress::Shown(*a).contains(a->password));
        const auto again = ServerAddress::Parse(ServerAddress::Shown(*a).replace(":****@", "@"));
        QVERIFY(again);
        QCOMPARE(again->host, a->host);
    }

    void FindsTheSetting_data()
    {
        QTest::addColumn<QString>("env");
        QTest::addColumn<QString>("user");    // the user's cifrolo.conf, "-" for none
        QTest::addColumn<QString>("system");  // the system's
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("warned");
        const QString system = QStringLiteral("[historial]\nservidor=\"postgresql://it:x@sala/aula\"\n");
        QTest::newRow("nothing") << "" << "-" << "-" << "" << false;
        QTest::newRow("system") << "" << "-" << system << "postgresql://it:x@sala/aula" << true;
        QTest::newRow("user wins") << "" << "[historial]\nservidor=postgresql://casa/b\n" << system
                                   << "postgresql://casa/b" << false;
        QTest::newRow("user file without key") << "" << "[otro]\nx=1\n" << system << "postgresql://it:x@sala/aula"
                                               << true;
        QTest::newRow("user opts out") << "" << "[historial]\nservidor=\n" << system << "" << false;
        QTest::newRow("environment wins") << "postgresql://env/b" << "-" << system << "postgresql://env/b" << false;
    }
    void FindsTheSetting()
    {
        QFETCH(QString, env);
        QFETCH(QString, user);
        QFETCH(QString, system);
        QFETCH(QString, found);
        QFETCH(bool, warned);
        QTemporaryDir dir;
        const auto put = [&](const QString& where, const QString& text) {
            if (text == QLatin1String("-"))
                return;
            QDir().mkpath(dir.filePath(where + QStringLiteral("/cifrolo")));
            QFile f(dir.filePath(where + QStringLiteral("/cifrolo/cifrolo.conf")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text.toUtf8());
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        };
        put(QStringLiteral("home"), user);
        put(QStringLiteral("etc"), system);
        const auto s = ServerAddress::Find(env, dir.filePath(QStringLiteral("home")), {dir.filePath(QStringLiteral("etc"))});
        QCOMPARE(s.uri, found);
        QCOMPARE(!s.warnings.isEmpty(), warned);
        for (const QString& w : s.warnings)
            QVERIFY(!w.contains(QLatin1String(":x@")));
    }

    // Two computers preparing the same database, and every sum sent twice.
    void SumsArriveOnce()
    {
        if (!haveServer_)
            QSKIP(qPrintable(why_));
        {
        QSqlDatabase a = Connect(QStringLiteral("a")), b = Connect(QStringLiteral("b"));
        QString problem;
        QVERIFY2(ServerHistory::Prepare(a, &problem), qPrintable(problem));
        QVERIFY2(ServerHistory::Prepare(b, &problem), qPrintable(problem));
        std::vector<ServerHistory::Outgoing> batch;
        for (int i = 0; i < 10; ++i)
            batch.push_back({i + 1, QStringLiteral("%1").arg(i, 32, 10, QLatin1Char('0')), MakeSum(i % 2 ? "Ana" : "Luis", i)});
        int inserted = -1;
        QVERIFY2(ServerHistory::Send(a, QStringLiteral("pc1"), batch, &inserted, &problem), qPrintable(problem));
        QCOMPARE(inserted, 10);
        QVERIFY(ServerHistory::Send(b, QStringLiteral("pc1"), batch, &inserted, &problem));
        QCOMPARE(inserted, 0);
        QCOMPARE(Count(a, QStringLiteral("SELECT count(*) FROM keys")), 20);
        const History::Read read = ServerHistory::ReadSums(a, QStringLiteral("Ana"), {});
        QVERIFY(read.ok);
        QCOMPARE(read.sums.size(), size_t(5));
        QCOMPARE(read.sums[0].rows, MakeSum("Ana", 1).rows);
        QCOMPARE(read.sums[0].keys.size(), size_t(2));
        QCOMPARE(read.sums[0].keys[0].typed, 4);
        QCOMPARE(ServerHistory::Players(a, nullptr), QStringList({"Ana", "Luis"}));
        }
        ServerHistory::Disconnect(QStringLiteral("a"));
        ServerHistory::Disconnect(QStringLiteral("b"));
    }

    // The game ends while the server is away; the next run sends the rest.
    void SenderDeliversOnceThroughOutages()
    {
        if (!haveServer_)
            QSKIP(qPrintable(why_));
        QTemporaryDir dir;
        HistorySender::Options o{dir.filePath("h.sqlite"), server_.Address(), "pc7", 50, 200, 7};
        WriteLocal(o.historyFile, 0, 20);
        auto sender = std::make_unique<HistorySender>(o);
        QSignalSpy lost(sender.get(), &HistorySender::ServerLost), back(sender.get(), &HistorySender::ServerBack);
        sender->Start();
        QTRY_COMPARE_WITH_TIMEOUT(sender->Sent(), 20, 20000);
        QVERIFY(server_.Stop());
        WriteLocal(o.historyFile, 20, 10);
        sender->Wake();
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 20000);
        QVERIFY(server_.Resume(nullptr));
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(sender->Sent(), 30, 20000);
        QVERIFY(server_.Stop());
        WriteLocal(o.historyFile, 30, 5);
        const int failuresBefore = sender->Failures();
        sender->Wake();
        QTRY_VERIFY_WITH_TIMEOUT(sender->Failures() > failuresBefore, 20000);
        // The second outage is told too, once.
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 2, 20000);
        sender.reset();
        QVERIFY(server_.Resume(nullptr));
        sender = std::make_unique<HistorySender>(o);
        sender->Start();
        QTRY_COMPARE_WITH_TIMEOUT(sender->Sent(), 5, 20000);
        sender.reset();
        QCOMPARE(lost.size(), 2);
        QCOMPARE(Count(Connect("n"), "SELECT count(*) FROM sums WHERE computer = 'pc7'"), 35);
        QCOMPARE(Count(Connect("n"), "SELECT count(DISTINCT rows) FROM sums WHERE computer = 'pc7'"), 35);
        QCOMPARE(Count(Connect("n"), "SELECT count(*) FROM keys k JOIN sums s ON s.id = k.sum_id AND s.computer = 'pc7'"), 35);
        ServerHistory::Disconnect("n");
        o.address = server_.Address("mala");
        HistorySender refused(o);
        QSignalSpy refusedLost(&refused, &HistorySender::ServerLost);
        WriteLocal(o.historyFile, 35, 1);
        refused.Start();
        QTRY_COMPARE_WITH_TIMEOUT(refusedLost.size(), 1, 20000);
        QVERIFY(!refusedLost[0][0].toString().contains("mala"));
        QCOMPARE(refused.Sent(), 0);
    }

    void WrongPasswordIsRefusedWithoutShowingIt()
    {
        if (!haveServer_)
            QSKIP(qPrintable(why_));
        QString problem;
        QVERIFY(!ServerHistory::Connect(QStringLiteral("w"), server_.Address(QStringLiteral("no-es-esta")), &problem));
        QVERIFY(problem.contains(QLatin1String("cifrolo")));
        QVERIFY(!problem.contains(QLatin1String("no-es-esta")));
        ServerHistory::Disconnect(QStringLiteral("w"));
    }
};

QTEST_GUILESS_MAIN(TestClassroom)
#include "tst_classroom.moc"
