// The alias step of start-up on configuration files of 10,000 to 1,000,000 aliases: reading the
// file (with its check for names given twice), finding "YKEW" among the names, and saving the
// file again after its path changed.
#include "TSession.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

using namespace ykew;

namespace {

// One file per size, made once per process; "YKEW" is the last alias, as after years of use.
QString ConfigFile(int aliases) {
    static QTemporaryDir dir;
    static std::map<int, QString> files;
    auto& path = files[aliases];
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("aliases-%1.cfg").arg(aliases));
        QByteArray content;
        for (int i = 0; i < aliases - 1; ++i)
            content += "[Alias" + QByteArray::number(i) + "]\nPATH=/data/" + QByteArray::number(i) +
                       "/\nDEFAULT DRIVER=PARADOX\n";
        content += "[YKEW]\nPATH=/opt/yrux/\nDEFAULT DRIVER=PARADOX\n";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

void BM_AliasLookup(benchmark::State& state) {
    const QString path = ConfigFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TSession session(path);
        TStrings names;
        session.GetAliasNames(names);
        TStrings params;
        if (names.IndexOf(QStringLiteral("YKEW")) >= 0)
            session.GetAliasParams(QStringLiteral("YKEW"), params);
        benchmark::DoNotOptimize(params.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AliasLookup)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_AliasSave(benchmark::State& state) {
    const QString path = ConfigFile(static_cast<int>(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        TSession session(path);
        TStrings names;
        session.GetAliasNames(names);
        TStrings params;
        session.GetAliasParams(QStringLiteral("YKEW"), params);
        params.Set(0, QStringLiteral("PATH=/opt/yrux%1/").arg(++round % 2));
        session.ModifyAlias(QStringLiteral("YKEW"), params);
        session.SaveConfigFile();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AliasSave)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
