// Find Record: the pattern search on the field last entered, over the whole table.
#include "MainWin.h"
#include "QueryDlg.h"
#include "TQuery.h"

namespace ykew {

namespace {

// Fills each "%s" of `format` with the next argument, in one pass, so that a "%" typed into an
// argument is never taken for a place holder.
QString FormatText(const QString& format, const QStringList& arguments) {
    QString result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) == QLatin1Char('%') && i + 1 < format.size() &&
            format.at(i + 1) == QLatin1Char('s') && next < arguments.size()) {
            result += arguments.at(next++);
            ++i;
        } else {
            result += format.at(i);
        }
    }
    return result;
}

// Attaches the data controls again however the walk ends.
class ControlsReattach {
public:
    explicit ControlsReattach(TDataSet& dataSet) : dataSet_(dataSet) {}
    ~ControlsReattach() { dataSet_.EnableControls(); }
    ControlsReattach(const ControlsReattach&) = delete;
    ControlsReattach& operator=(const ControlsReattach&) = delete;

private:
    TDataSet& dataSet_;
};

} // namespace

void TMainWindow::FindRecClick() {
    if (state_.NotSearchable == 1) {
        ShowErr(2);
        return;
    }
    if (IsEditing()) {
        ShowErr(8);
        return;
    }
    if (state_.QueryDialog == nullptr)
        return;
    state_.QueryDialog->ShowModal();
    if (state_.QueryCancelled != 0 || !state_.SearchPattern.has_value())
        return;

    QString pattern = *state_.SearchPattern;
    pattern.replace(QLatin1Char('\''), QStringLiteral("''"));
    const QString statement = FormatText(QStringLiteral("Select * from %s where %s like '%s%s%s'"),
                                         {state_.MainTableName, state_.CurrentFieldName,
                                          QStringLiteral("%"), pattern, QStringLiteral("%")});
    state_.SearchSql = statement.left(MainWinState::MaxText);

    TQuery& query = MainQuery();
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(state_.SearchSql);
    query.Open();

    state_.SetCount = 0;
    query.DisableControls();
    {
        ControlsReattach reattach(query);
        try {
            while (!query.EOF()) {
                query.Next();
                ++state_.SetCount;
            }
        } catch (...) {
            query.First();
            throw;
        }
        query.First();
    }
    ShowRecordCounter();
}

} // namespace ykew
