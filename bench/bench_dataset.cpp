// Data-set speed on generated tables of the video edition's layout (10,000 to 1,000,000
// records), each measure beside raw SQLite doing the same work in the same run.
//
// Every iteration runs our code and the raw SQLite equivalent once each, in alternating order,
// each on its own fresh objects (a new query, a new connection), so that neither profits from
// the other's warm-up. The reported time is ours; the counters are:
//   ratio_vs_raw     our time over raw SQLite's, summed over the iterations (target: at most
//                    1.5, Add + Save at most 2)
//   ours_ms, raw_ms  the mean times per iteration
//   count_ms, ratio_vs_count   (walk only) "select count(*)", the floor of any whole-table walk
//   open_peak_bytes_per_record (walks only) the highest heap use during Open above the use
//                    before it, SQLite's page cache included, per record of the set (goal: at
//                    most 16)
//   open_held_bytes_per_record (walks only) the heap an open set keeps, per record
#include "DatabaseError.h"
#include "ParadoxTypes.h"
#include "TDataLink.h"
#include "TDataSource.h"
#include "TQuery.h"
#include "TSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <map>
#include <random>
#include <sqlite3.h>

using namespace ykew;

// --- heap accounting: every allocation of the process goes through these, and is counted only
// while a heap measure runs, so that the timed work elsewhere pays nothing for it ---

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);
}

namespace {

std::atomic<bool> heapCounting{false};
std::atomic<long long> heapLive{0};
std::atomic<long long> heapPeak{0};

void* Counted(void* pointer) {
    if (pointer && heapCounting.load(std::memory_order_relaxed)) {
        const long long live = heapLive += static_cast<long long>(malloc_usable_size(pointer));
        long long peak = heapPeak.load(std::memory_order_relaxed);
        while (live > peak && !heapPeak.compare_exchange_weak(peak, live)) {
        }
    }
    return pointer;
}

// A block allocated before the measure began counts too: the heap shrinks by its size.
void Uncounted(void* pointer) {
    if (pointer && heapCounting.load(std::memory_order_relaxed))
        heapLive -= static_cast<long long>(malloc_usable_size(pointer));
}

} // namespace

extern "C" {
void* malloc(size_t size) {
    return Counted(__libc_malloc(size));
}
void* calloc(size_t count, size_t size) {
    return Counted(__libc_calloc(count, size));
}
void* realloc(void* pointer, size_t size) {
    Uncounted(pointer);
    void* moved = __libc_realloc(pointer, size);
    if (!moved && pointer && size > 0) {
        Counted(pointer); // the old block stays
        return nullptr;
    }
    return Counted(moved);
}
void free(void* pointer) {
    Uncounted(pointer);
    __libc_free(pointer);
}
void* memalign(size_t alignment, size_t size) {
    return Counted(__libc_memalign(alignment, size));
}
void* aligned_alloc(size_t alignment, size_t size) {
    return Counted(__libc_memalign(alignment, size));
}
int posix_memalign(void** result, size_t alignment, size_t size) {
    void* pointer = Counted(__libc_memalign(alignment, size));
    if (!pointer)
        return ENOMEM;
    *result = pointer;
    return 0;
}
}

namespace {

// The heap's highest use while `action` runs, above its use before; and its use after.
struct HeapUse {
    long long peak = 0;
    long long held = 0;
};

HeapUse HeapDuring(const std::function<void()>& action) {
    heapLive.store(0);
    heapPeak.store(0);
    heapCounting.store(true);
    action();
    heapCounting.store(false);
    return {heapPeak.load(), heapLive.load()};
}

struct ColumnSpec {
    const char* name;
    ColumnKind kind;
    int size;
};

const ColumnSpec ruxColumns[] = {
    {"Title", ColumnKind::Alpha, 40},     {"Director", ColumnKind::Alpha, 40},
    {"Category", ColumnKind::Alpha, 20},  {"Format", ColumnKind::Alpha, 10},
    {"Publisher", ColumnKind::Alpha, 25}, {"Code", ColumnKind::Alpha, 20},
    {"Language", ColumnKind::Alpha, 20},  {"Borrowed", ColumnKind::Logical, 0},
    {"Lent", ColumnKind::Logical, 0},     {"Date", ColumnKind::Date, 0},
    {"Name", ColumnKind::Alpha, 40},      {"Tracks", ColumnKind::AutoInc, 0},
    {"Notes", ColumnKind::Memo, 240},
};

QString Word(std::mt19937& random, int letters) {
    QString word;
    for (int i = 0; i < letters; ++i)
        word += QChar('a' + static_cast<int>(random() % 26));
    word[0] = word[0].toUpper();
    return word;
}

// Tables of each size, made once per process: "<dir>/<records>/rux.db" for reading, and a copy
// "<dir>/add-<records>/rux.db" that Add + Save may grow.
class Tables {
public:
    static Tables& Instance() {
        static Tables tables;
        return tables;
    }

    // The alias directory, with its trailing "/".
    QString Directory(int records) { return Made(QString::number(records), records); }
    // A copy of the table for one side of the Add + Save measure: each side writes a file of its
    // own, as a second program's commits would make ours look for the highest number again.
    QString AddDirectory(int records, const char* side) {
        const QString name = QStringLiteral("%1-add-%2").arg(QLatin1String(side)).arg(records);
        if (!made_[name]) {
            const QString dir = temp_.filePath(name) + QLatin1Char('/');
            QDir().mkpath(dir);
            QFile::copy(Directory(records) + "rux.db", dir + "rux.db");
            made_[name] = true;
        }
        return temp_.filePath(name) + QLatin1Char('/');
    }

private:
    QString Made(const QString& name, int records) {
        const QString dir = temp_.filePath(name) + QLatin1Char('/');
        if (!made_[name]) {
            Generate(dir, records);
            made_[name] = true;
        }
        return dir;
    }

    static void Generate(const QString& dir, int records) {
        QDir().mkpath(dir);
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(dir + "rux.db").constData(), &db);
        QStringList definitions;
        QStringList marks;
        for (const ColumnSpec& column : ruxColumns) {
            definitions << QString("\"%1\" %2")
                               .arg(column.name, DeclaredTypeName(column.kind, column.size));
            marks << "?";
        }
        sqlite3_exec(db, QString("CREATE TABLE rux (%1)").arg(definitions.join(", ")).toUtf8(),
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, QString("INSERT INTO rux VALUES (%1)").arg(marks.join(",")).toUtf8(),
                           -1, &insert, nullptr);
        std::mt19937 random(42);
        const auto text = [&](int parameter, const QString& value) {
            const QByteArray bytes = value.toUtf8();
            sqlite3_bind_text(insert, parameter, bytes.constData(), static_cast<int>(bytes.size()),
                              SQLITE_TRANSIENT);
        };
        for (int i = 0; i < records; ++i) {
            text(1, Word(random, 6) + " " + Word(random, 8));
            text(2, Word(random, 5) + " " + Word(random, 7));
            text(3, Word(random, 8));
            text(4, "DVD");
            text(5, Word(random, 10));
            text(6, QString::number(100000 + i));
            text(7, "English");
            sqlite3_bind_int(insert, 8, static_cast<int>(random() % 2));
            sqlite3_bind_int(insert, 9, static_cast<int>(random() % 2));
            text(10, QString("20%1-0%2-1%3").arg(10 + i % 14).arg(1 + i % 9).arg(i % 10));
            text(11, Word(random, 9));
            sqlite3_bind_int(insert, 12, i + 1);
            text(13, "A short note about record " + QString::number(i) + ".");
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    QTemporaryDir temp_;
    std::map<QString, bool> made_;
};

// A session of its own whose alias YKEW points at the directory.
struct Database {
    explicit Database(const QString& directory) : session(configDir.filePath("aliases.cfg")) {
        session.AddStandardAlias("YKEW", directory, "PARADOX");
    }
    QTemporaryDir configDir;
    TSession session;
};

std::unique_ptr<TQuery> NewQuery(TSession& session, const char* sql) {
    auto query = std::make_unique<TQuery>("MainQuery", session);
    query->SetDatabaseName("YKEW");
    query->SetRequestLive(true);
    query->SQL().Add(sql);
    return query;
}

double Seconds(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

sqlite3* OpenRaw(const QString& file, int flags = SQLITE_OPEN_READONLY) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr);
    sqlite3_exec(db, "PRAGMA case_sensitive_like=ON", nullptr, nullptr, nullptr);
    return db;
}

// Raw SQLite's share of a walk: open the file, step the statement, read each row's first
// column, close.
void RawSteps(const QString& file, const char* sql) {
    sqlite3* db = OpenRaw(file);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    sqlite3_int64 sum = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        sum += sqlite3_column_int64(statement, 0);
    benchmark::DoNotOptimize(sum);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// Times per iteration of ours, raw SQLite's and any others, run in an order that turns by
// one place each iteration.
class Alternation {
public:
    explicit Alternation(std::vector<std::function<void()>> runs)
        : runs_(std::move(runs)), totals_(runs_.size(), 0.0) {}

    // Runs each once; returns the time of the first (ours).
    double Iterate() {
        double ours = 0;
        for (size_t k = 0; k < runs_.size(); ++k) {
            const size_t which = (k + turn_) % runs_.size();
            const double seconds = Seconds(runs_[which]);
            totals_[which] += seconds;
            if (which == 0)
                ours = seconds;
        }
        ++turn_;
        return ours;
    }

    double Total(size_t which) const { return totals_[which]; }
    double MeanMs(size_t which) const { return turn_ ? totals_[which] * 1000 / turn_ : 0; }
    size_t Iterations() const { return turn_; }

private:
    std::vector<std::function<void()>> runs_;
    std::vector<double> totals_;
    size_t turn_ = 0;
};

void ReportRatio(benchmark::State& state, const Alternation& runs) {
    state.counters["ratio_vs_raw"] = runs.Total(1) > 0 ? runs.Total(0) / runs.Total(1) : 0;
    state.counters["ours_ms"] = runs.MeanMs(0);
    state.counters["raw_ms"] = runs.MeanMs(1);
}

// Ours: open a new query on the statement and walk it to EOF with the controls disabled, as
// the record counter does, then back to the first record. Raw: the rowids of the same
// statement stepped and read.
void OpenAndWalk(benchmark::State& state, const char* sql, const char* rawSql, bool withCount) {
    const int records = static_cast<int>(state.range(0));
    const QString directory = Tables::Instance().Directory(records);
    const QString file = directory + "rux.db";
    Database database(directory);
    HeapUse worst;
    int setSize = 0;
    std::vector<std::function<void()>> runs{[&] {
                                                auto query = NewQuery(database.session, sql);
                                                const HeapUse use =
                                                    HeapDuring([&] { query->Open(); });
                                                worst.peak = std::max(worst.peak, use.peak);
                                                worst.held = std::max(worst.held, use.held);
                                                setSize = query->RecordCount();
                                                query->DisableControls();
                                                int count = 0;
                                                while (!query->EOF()) {
                                                    query->Next();
                                                    ++count;
                                                }
                                                query->First();
                                                query->EnableControls();
                                                benchmark::DoNotOptimize(count);
                                            },
                                            [&] { RawSteps(file, rawSql); }};
    if (withCount)
        runs.push_back([&] { RawSteps(file, "SELECT count(*) FROM rux"); });
    Alternation alternation(std::move(runs));
    for (auto _ : state)
        state.SetIterationTime(alternation.Iterate());
    ReportRatio(state, alternation);
    if (withCount) {
        state.counters["count_ms"] = alternation.MeanMs(2);
        state.counters["ratio_vs_count"] =
            alternation.Total(2) > 0 ? alternation.Total(0) / alternation.Total(2) : 0;
    }
    const double perRecord = std::max(1, setSize);
    state.counters["open_peak_bytes_per_record"] = static_cast<double>(worst.peak) / perRecord;
    state.counters["open_held_bytes_per_record"] = static_cast<double>(worst.held) / perRecord;
    state.counters["records_in_set"] = setSize;
}

void BM_OpenWholeTableAndWalk(benchmark::State& state) {
    OpenAndWalk(state, "select * from rux", "SELECT rowid FROM rux", true);
}

void BM_OpenLikeAndWalk(benchmark::State& state) {
    OpenAndWalk(state, "select * from rux where Title like '%ab%'",
                "SELECT rowid FROM rux WHERE Title LIKE '%ab%'", false);
}

// Ours: Add Record, fill in the fields a user types, Save Record, on the open browse set.
// Raw: one INSERT of the same values (the AUTOINC number given) on a connection of its own, into
// a copy of the same table.
void BM_AddAndSave(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    const QString directory = Tables::Instance().AddDirectory(records, "ours");
    Database database(directory);
    auto query = NewQuery(database.session, "select * from rux");
    query->Open();
    sqlite3* raw =
        OpenRaw(Tables::Instance().AddDirectory(records, "raw") + "rux.db", SQLITE_OPEN_READWRITE);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO rux (Title, Director, Category, Code, Lent, Tracks) "
                       "VALUES (?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    int added = 0;
    const auto values = [&] {
        ++added;
        return std::array<QString, 4>{QStringLiteral("New title %1").arg(added),
                                      QStringLiteral("Director %1").arg(added),
                                      QStringLiteral("Drama"), QStringLiteral("N-%1").arg(added)};
    };
    const auto ours = [&] {
        const auto texts = values();
        query->Insert();
        query->FieldByName("Title").SetAsString(texts[0]);
        query->FieldByName("Director").SetAsString(texts[1]);
        query->FieldByName("Category").SetAsString(texts[2]);
        query->FieldByName("Code").SetAsString(texts[3]);
        query->FieldByName("Lent").SetAsString("True");
        query->Post();
    };
    const auto rawInsert = [&] {
        const auto texts = values();
        for (int i = 0; i < 4; ++i) {
            const QByteArray bytes = texts[i].toUtf8();
            sqlite3_bind_text(insert, i + 1, bytes.constData(), static_cast<int>(bytes.size()),
                              SQLITE_TRANSIENT);
        }
        sqlite3_bind_int(insert, 5, 1);
        sqlite3_bind_int64(insert, 6, records + added);
        if (sqlite3_step(insert) != SQLITE_DONE)
            std::abort();
        sqlite3_reset(insert);
    };
    // The first Add after a set is opened looks for the highest number over the whole table;
    // it is reported on its own, and the measure is of the Adds that follow.
    state.counters["first_add_ms"] = Seconds(ours) * 1000;
    state.counters["first_raw_ms"] = Seconds(rawInsert) * 1000;
    Alternation alternation({ours, rawInsert});
    for (auto _ : state)
        state.SetIterationTime(alternation.Iterate());
    ReportRatio(state, alternation);
    sqlite3_finalize(insert);
    sqlite3_close(raw);
}

// A control's link: reads every field's text whenever the record changes.
class ReadingLink : public TDataLink {
public:
    explicit ReadingLink(TDataSet& dataSet) : dataSet_(dataSet) {}
    void RecordChanged(TField*) override {
        for (int i = 0; i < dataSet_.FieldCount(); ++i)
            benchmark::DoNotOptimize(dataSet_.Fields(i).AsString());
    }

private:
    TDataSet& dataSet_;
};

// Ours: Next and Prior with a data link that reads every field's text. Raw: the same moves
// over a list of the rowids, each fetching the record by rowid and reading every column as
// text. Moves: forward 50, back 25, so both directions and cold records are met.
void BM_StepWithReadingLink(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    const QString directory = Tables::Instance().Directory(records);
    Database database(directory);
    auto query = NewQuery(database.session, "select * from rux");
    TDataSource source;
    ReadingLink link(*query);
    source.AddDataLink(&link);
    source.SetDataSet(query.get());
    query->Open();

    sqlite3* raw = OpenRaw(directory + "rux.db");
    std::vector<sqlite3_int64> rowIds;
    {
        sqlite3_stmt* all = nullptr;
        sqlite3_prepare_v2(raw, "SELECT rowid FROM rux", -1, &all, nullptr);
        while (sqlite3_step(all) == SQLITE_ROW)
            rowIds.push_back(sqlite3_column_int64(all, 0));
        sqlite3_finalize(all);
    }
    sqlite3_stmt* fetch = nullptr;
    sqlite3_prepare_v2(raw, "SELECT * FROM rux WHERE rowid=?", -1, &fetch, nullptr);
    size_t rawPosition = 0;
    const auto rawRead = [&] {
        sqlite3_bind_int64(fetch, 1, rowIds[rawPosition]);
        if (sqlite3_step(fetch) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(fetch); ++c)
                benchmark::DoNotOptimize(QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(fetch, c))));
        sqlite3_reset(fetch);
    };

    constexpr int kMovesPerIteration = 750;
    std::int64_t ourSteps = 0;
    std::int64_t rawSteps = 0;
    Alternation alternation({[&] {
                                 for (int m = 0; m < kMovesPerIteration; ++m, ++ourSteps) {
                                     if (ourSteps % 75 < 50) {
                                         if (query->EOF())
                                             query->First();
                                         query->Next();
                                     } else {
                                         query->Prior();
                                     }
                                 }
                             },
                             [&] {
                                 for (int m = 0; m < kMovesPerIteration; ++m, ++rawSteps) {
                                     if (rawSteps % 75 < 50)
                                         rawPosition = (rawPosition + 1) % rowIds.size();
                                     else if (rawPosition > 0)
                                         --rawPosition;
                                     rawRead();
                                 }
                             }});
    for (auto _ : state)
        state.SetIterationTime(alternation.Iterate());
    ReportRatio(state, alternation);
    state.SetItemsProcessed(ourSteps);
    sqlite3_finalize(fetch);
    sqlite3_close(raw);
}

// Each measure on the three table sizes, three repetitions, timed by hand (ours only).
void OnEachTableSize(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10000)->Arg(100000)->Arg(1000000)->Repetitions(3)->UseManualTime()->Unit(
        benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_OpenWholeTableAndWalk)->Apply(OnEachTableSize)->Iterations(5);
BENCHMARK(BM_OpenLikeAndWalk)->Apply(OnEachTableSize)->Iterations(5);
BENCHMARK(BM_AddAndSave)->Apply(OnEachTableSize)->Iterations(10);
BENCHMARK(BM_StepWithReadingLink)->Apply(OnEachTableSize)->Iterations(20);

BENCHMARK_MAIN();
