// Data-set speed on generated tables of the video edition's layout (10,000 to 1,000,000
// records), each measured beside raw SQLite doing the same work. Counters: ratio_vs_raw (our
// time over SQLite's), bytes_per_record (memory of an open set beyond SQLite's own), and the
// time per step with a data link that reads every field.
#include "DatabaseError.h"
#include "ParadoxTypes.h"
#include "TDataLink.h"
#include "TDataSource.h"
#include "TQuery.h"
#include "TSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>
#include <map>
#include <random>
#include <sqlite3.h>

using namespace ykew;

namespace {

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

// One directory per process holding rux tables of each size, made once.
class Tables {
public:
    static Tables& Instance() {
        static Tables tables;
        return tables;
    }

    // The alias directory "<dir>/<records>/" holding rux.db.
    QString Directory(int records) {
        const QString dir = temp_.filePath(QString::number(records)) + QLatin1Char('/');
        if (!made_[records]) {
            Generate(dir, records);
            made_[records] = true;
        }
        return dir;
    }

private:
    void Generate(const QString& dir, int records) {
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
    std::map<int, bool> made_;
};

// A session of its own whose alias YKEW points at the table of the given size.
struct Database {
    explicit Database(int records) : session(configDir.filePath("aliases.cfg")) {
        session.AddStandardAlias("YKEW", Tables::Instance().Directory(records), "PARADOX");
    }
    QTemporaryDir configDir;
    TSession session;
};

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// What raw SQLite does for the same result: prepare, then step to the end.
double RawWalk(const QString& file, const char* sql) {
    const auto start = std::chrono::steady_clock::now();
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(db, "PRAGMA case_sensitive_like=ON", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        ++rows;
    benchmark::DoNotOptimize(rows);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return Seconds(std::chrono::steady_clock::now() - start);
}

// Bytes the process holds allocated on its heap, mapped blocks included.
double HeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// Open on the statement and walk to EOF with the controls disabled, as the record counter does.
void OpenAndWalk(benchmark::State& state, const char* sql) {
    const int records = static_cast<int>(state.range(0));
    Database database(records);
    const QString file = Tables::Instance().Directory(records) + "rux.db";
    double ours = 0;
    double raw = 0;
    double bytesPerRecord = 0;
    for (auto _ : state) {
        state.PauseTiming();
        raw += RawWalk(file, sql);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        TQuery query("MainQuery", database.session);
        query.SetDatabaseName("YKEW");
        query.SetRequestLive(true);
        query.SQL().Add(sql);
        const double heapBefore = HeapBytes();
        const sqlite3_int64 sqliteBefore = sqlite3_memory_used();
        query.Open();
        if (bytesPerRecord == 0 && query.RecordCount() > 0) {
            const double ownBytes = HeapBytes() - heapBefore -
                                    static_cast<double>(sqlite3_memory_used() - sqliteBefore);
            bytesPerRecord = std::max(0.0, ownBytes) / query.RecordCount();
        }
        query.DisableControls();
        int count = 0;
        while (!query.EOF()) {
            query.Next();
            ++count;
        }
        query.First();
        query.EnableControls();
        benchmark::DoNotOptimize(count);
        query.Close();
        ours += Seconds(std::chrono::steady_clock::now() - start);
    }
    state.counters["ratio_vs_raw"] = raw > 0 ? ours / raw : 0;
    state.counters["bytes_per_record"] = bytesPerRecord;
}

void BM_OpenWholeTableAndWalk(benchmark::State& state) {
    OpenAndWalk(state, "select * from rux");
}

void BM_OpenLikeAndWalk(benchmark::State& state) {
    OpenAndWalk(state, "select * from rux where Title like '%ab%'");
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

void BM_StepWithReadingLink(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    Database database(records);
    TQuery query("MainQuery", database.session);
    query.SetDatabaseName("YKEW");
    query.SetRequestLive(true);
    query.SQL().Add("select * from rux");
    for (const ColumnSpec& column : ruxColumns) {
        switch (column.kind) {
        case ColumnKind::Alpha:
            query.AddField(std::make_unique<TStringField>(column.name, column.size));
            break;
        case ColumnKind::Logical:
            query.AddField(std::make_unique<TBooleanField>(column.name));
            break;
        case ColumnKind::Date:
            query.AddField(std::make_unique<TDateField>(column.name));
            break;
        case ColumnKind::AutoInc:
            query.AddField(std::make_unique<TAutoIncField>(column.name));
            break;
        case ColumnKind::Memo:
        case ColumnKind::Other:
            query.AddField(std::make_unique<TMemoField>(column.name, column.size));
            break;
        }
    }
    TDataSource source;
    ReadingLink link(query);
    source.AddDataLink(&link);
    source.SetDataSet(&query);
    query.Open();
    // Jump about the set: forward 50, back 25, so both directions and cold records are met.
    std::int64_t steps = 0;
    for (auto _ : state) {
        if (steps % 75 < 50) {
            if (query.EOF())
                query.First();
            query.Next();
        } else {
            query.Prior();
        }
        ++steps;
    }
    state.SetItemsProcessed(steps);
}

} // namespace

BENCHMARK(BM_OpenWholeTableAndWalk)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLikeAndWalk)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepWithReadingLink)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
