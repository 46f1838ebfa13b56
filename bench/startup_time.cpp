// How long a program takes from its process start until its main window is on the screen, less
// the splash's fixed pause; best of several runs. Each run uses a fresh copy of the program's
// directory (optionally with its table grown to a given number of records) and a fresh
// $XDG_CONFIG_HOME, so that no run profits from what an earlier one wrote. Without $DISPLAY it
// starts its own Xvfb.
//
//   ykew_startup_time --title "Halvorine 1.3" --table rux [--records 1000000] [--runs 3]
//                     [--pause-ms 3000] <program>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

// Every failure in this tool ends here: the message goes to stderr after the tool's name, and the
// process exits with status 2.
[[noreturn]] void Die(const QString& message) {
    std::fprintf(stderr, "ykew_startup_time: %s\n", qPrintable(message));
    std::exit(2);
}

// records 0 leaves the copied table as shipped; pauseMs is never waited for, only subtracted from
// the measured times in the printed report.
struct Options {
    QString program;
    QString title;
    QString table;
    long long records = 0;
    int runs = 3;
    int pauseMs = 3000;
};

// Options may come in any order; each bare argument sets the program, so the last one given wins,
// made absolute so that later copies are found from any working directory.
Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // Advances i past the value, so a value such as "--x" is taken as the value and never read
        // as an option; a flag given last dies instead of reading past argv.
        const auto value = [&] {
            if (i + 1 >= argc)
                Die(arg + " needs a value");
            return QString::fromLocal8Bit(argv[++i]);
        };
        // toLongLong and toInt give 0 on text that is not a number, so "--runs x" fails the usage
        // check below and "--records x" leaves the table ungrown.
        if (arg == "--title")
            options.title = value();
        else if (arg == "--table")
            options.table = value();
        else if (arg == "--records")
            options.records = value().toLongLong();
        else if (arg == "--runs")
            options.runs = value().toInt();
        else if (arg == "--pause-ms")
            options.pauseMs = value().toInt();
        else if (arg.startsWith("--"))
            Die("unknown option " + arg);
        else
            options.program = QFileInfo(arg).absoluteFilePath();
    }
    if (options.program.isEmpty() || options.title.isEmpty() || options.table.isEmpty() ||
        options.runs < 1)
        Die("usage: ykew_startup_time --title TITLE --table TABLE [--records N] [--runs N] "
            "[--pause-ms MS] PROGRAM");
    return options;
}

// Any SQL that SQLite rejects ends the tool with the statement and SQLite's message.
void Exec(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        Die(QStringLiteral("%1: %2").arg(sql, QString::fromUtf8(error)));
}

// The table name is put in double quotes; if the prepare fails, statement stays null, finalizing
// it does nothing, and the count is 0.
long long CountOf(sqlite3* db, const QString& table) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table).toUtf8(), -1,
                       &statement, nullptr);
    long long count = 0;
    if (statement && sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return count;
}

// Grows the table to `records` by copying its own records, then numbers the AUTOINC columns
// afresh, as a collection typed in over the years would be numbered.
void GrowTable(const QString& file, const QString& table, long long records) {
    // Opened read-write without SQLITE_OPEN_CREATE, so a missing file fails here rather than
    // making an empty database.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        Die("cannot open " + file);
    long long count = CountOf(db, table);
    // An empty table could never grow, since each pass copies at most the records already there.
    if (count == 0)
        Die("the table " + table + " is empty");
    // All inserts and renumbering form one transaction, committed once at the end.
    Exec(db, "BEGIN");
    // Each pass copies the earliest min(count, records - count) rows, so the table at most doubles
    // per pass and stops exactly at records: 3 rows toward 10 gives 3 + 3 = 6, then 6 + 4 = 10. A
    // target below the current count adds nothing.
    while (count < records) {
        const long long copy = std::min(count, records - count);
        Exec(db, QStringLiteral("INSERT INTO \"%1\" SELECT * FROM \"%1\" ORDER BY rowid LIMIT %2")
                     .arg(table)
                     .arg(copy));
        count += copy;
    }
    // In table_info's rows column 1 is the column name and column 2 its declared type; columns
    // whose type starts with AUTOINC in any case are collected.
    sqlite3_stmt* info = nullptr;
    sqlite3_prepare_v2(db, QStringLiteral("PRAGMA table_info(\"%1\")").arg(table).toUtf8(), -1,
                       &info, nullptr);
    QStringList autoInc;
    while (sqlite3_step(info) == SQLITE_ROW)
        if (QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 2)))
                .startsWith("AUTOINC", Qt::CaseInsensitive))
            autoInc << QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
    sqlite3_finalize(info);
    // Copied rows carry their source's numbers; setting each AUTOINC column to the rowid makes the
    // numbers distinct.
    for (const QString& column : autoInc)
        Exec(db, QStringLiteral("UPDATE \"%1\" SET \"%2\" = rowid").arg(table, column));
    Exec(db, "COMMIT");
    std::printf("table %s: %lld records\n", qPrintable(table), CountOf(db, table));
    sqlite3_close(db);
}

void CopyDirectory(const QString& from, const QString& to) {
    QDir().mkpath(to);
    // Only plain files at the top level are copied; subdirectories of the program's directory are
    // left out.
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::Files);
    for (const QFileInfo& entry : entries)
        if (!QFile::copy(entry.absoluteFilePath(), to + '/' + entry.fileName()))
            Die("cannot copy " + entry.absoluteFilePath());
}

// An Xvfb of our own on a free display, when there is no display to use.
class OwnDisplay {
public:
    // Xvfb's -displayfd writes the display number it picked to the pipe's write end; the parent
    // reads it and sets DISPLAY to ":" plus that number for the Watcher and every child.
    OwnDisplay() {
        int fds[2];
        if (pipe(fds) != 0)
            Die("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        // The parent must close its write end, or read would block forever when Xvfb fails to
        // start instead of returning 0.
        close(fds[1]);
        char buffer[32] = {};
        const ssize_t got = read(fds[0], buffer, sizeof buffer - 1);
        close(fds[0]);
        if (got <= 0)
            Die("Xvfb did not start (is it installed?)");
        setenv("DISPLAY", (":" + QByteArray(buffer, static_cast<int>(got)).trimmed()).constData(),
               1);
    }
    // Stops the server and reaps it, so no zombie is left.
    ~OwnDisplay() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

private:
    pid_t pid_ = -1;
};

class Watcher {
public:
    // A null display name uses $DISPLAY, so this must be built after OwnDisplay has set it. Asking
    // for substructure notify on the root window makes the server report a MapNotify for each
    // window mapped as a child of the root.
    Watcher() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_))
            Die("cannot connect to the display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        netWmName_ = Atom("_NET_WM_NAME");
        xcb_flush(connection_);
    }
    ~Watcher() { xcb_disconnect(connection_); }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    // Waits until a top-level window with the title is mapped; nothing when `child` ends first
    // or a minute passes.
    std::optional<Clock::time_point> WaitForWindow(const QString& title, pid_t child) {
        // Each event is timestamped as it is taken from the queue, before its title is fetched, so
        // the round trip for the title is not counted.
        const auto deadline = Clock::now() + std::chrono::minutes(1);
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const auto now = Clock::now();
                // Masking with 0x7f clears the bit the server sets on events sent by a client, so
                // those MapNotify events count too.
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window =
                    mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
                free(event);
                if (mapped && TitleOf(window) == title)
                    return now;
            }
            // WNOHANG makes this a check, not a wait; a program that exited early ends the wait at
            // once instead of after a minute.
            if (waitpid(child, nullptr, WNOHANG) == child)
                return std::nullopt;
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            // Sleeps at most 50 ms, waking early when the display sends something.
            poll(&fd, 1, 50);
        }
        return std::nullopt;
    }

private:
    // only_if_exists 0 makes the server create the atom if needed; without a reply the result is
    // XCB_ATOM_NONE.
    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }

    // _NET_WM_NAME is tried before WM_NAME, and the first non-empty one is returned; at most 1024
    // 32-bit units are read, and both are decoded as UTF-8. A window that has gone gives no reply
    // and an empty title.
    QString TitleOf(xcb_window_t window) {
        for (const xcb_atom_t property : {netWmName_, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
            xcb_get_property_reply_t* reply =
                xcb_get_property_reply(connection_,
                                       xcb_get_property(connection_, 0, window, property,
                                                        XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                       nullptr);
            QString title;
            if (reply)
                title = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                          xcb_get_property_value_length(reply));
            free(reply);
            if (!title.isEmpty())
                return title;
        }
        return {};
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t netWmName_;
};

// Milliseconds from the fork until the window is mapped.
std::optional<double> OneRun(const Options& options, const QString& templateDir, Watcher& watcher) {
    // Each run gets its own temporary directory with the program and a config directory; all of it
    // is removed when work goes out of scope.
    QTemporaryDir work;
    const QString programDir = work.filePath("program");
    CopyDirectory(templateDir, programDir);
    const QString tableFile = programDir + '/' + options.table + ".db";
    const QByteArray config = QFile::encodeName(work.filePath("config"));
    QDir().mkpath(work.filePath("config"));
    const QByteArray program =
        QFile::encodeName(programDir + '/' + QFileInfo(options.program).fileName());
    // The copied table is read from the page cache, as on a machine where it was used lately.
    QFile warm(tableFile);
    if (warm.open(QIODevice::ReadOnly))
        while (!warm.read(1 << 20).isEmpty()) {
        }

    // The clock starts before fork, so fork and exec are part of the measured time.
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Set only in the child, so the program gets a config directory no earlier run has written
        // to.
        setenv("XDG_CONFIG_HOME", config.constData(), 1);
        execl(program.constData(), program.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::optional<Clock::time_point> shown = watcher.WaitForWindow(options.title, child);
    // The program is stopped and reaped whether or not its window appeared.
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (!shown)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(*shown - start).count();
}

} // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    // The display must exist before the Watcher connects, and OwnDisplay's destructor stops Xvfb
    // when main returns.
    std::optional<OwnDisplay> display;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        display.emplace();
    Watcher watcher;
    QTemporaryDir templateDir;
    CopyDirectory(QFileInfo(options.program).absolutePath(), templateDir.path());
    // The table is grown once, in the template; each run copies the grown file.
    if (options.records > 0)
        GrowTable(templateDir.filePath(options.table + ".db"), options.table, options.records);
    std::optional<double> best;
    for (int run = 1; run <= options.runs; ++run) {
        const std::optional<double> ms = OneRun(options, templateDir.path(), watcher);
        // One run without the window ends the whole measure.
        if (!ms)
            Die("the window \"" + options.title + "\" did not appear");
        std::printf("run %d: window up after %.0f ms, %.0f ms beyond the pause\n", run, *ms,
                    *ms - options.pauseMs);
        if (!best || *ms < *best)
            best = ms;
    }
    // best is set here, since runs is at least 1 and every run either gives a time or ends the
    // tool.
    std::printf("best of %d: %.0f ms beyond the %d ms pause\n", options.runs,
                *best - options.pauseMs, options.pauseMs);
    return 0;
}
