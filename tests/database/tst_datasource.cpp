// The data source and its data links: what they are told, what they are not told while the
// controls are disabled, typed text before a post and the focus for a required field.
#include "DatabaseError.h"
#include "DatabaseFixture.h"
#include "FailingDisk.h"
#include "TDataLink.h"
#include "TDataSource.h"

#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// Records every notice; optionally types text into a field on UpdateData and claims the focus
// for one field.
class RecordingLink : public TDataLink {
public:
    // Holds the notice names in the order received: "active", "record" or "field:<name>", "state"
    // and "update".
    QStringList events;
    // When set, UpdateData writes typedText into this field, as a control would write what the
    // user typed.
    QString typedField;
    QString typedText;
    // Only the field with this name accepts the focus; focused records that it did.
    QString focusFor;
    QString focused;

    void ActiveChanged() override { events << "active"; }
    void RecordChanged(TField* field) override {
        events << (field ? "field:" + field->FieldName() : QString("record"));
    }
    void EditingChanged() override { events << "state"; }
    void UpdateData() override {
        events << "update";
        if (!typedField.isEmpty())
            source->DataSet()->FieldByName(typedField).SetAsString(typedText);
    }
    // Returning true claims the focus for this field; false turns it down.
    bool FocusField(TField& field) override {
        if (field.FieldName() != focusFor)
            return false;
        focused = field.FieldName();
        return true;
    }
    // Must point at the source before UpdateData runs with typedField set; Setup assigns it.
    TDataSource* source = nullptr;
};

struct Setup {
    DatabaseFixture db;
    std::unique_ptr<TQuery> query;
    TDataSource source{"VideoDataSource"};
    RecordingLink link;

    // Two rows, A/Ann and B/Bob, with Title, Director and Lent added as explicit fields and Title
    // optionally required. Auto edit is off, so each test starts editing itself.
    explicit Setup(bool titleRequired = false) {
        createTable(db.dir(), "rux", sampleColumns(),
                    {{"A", "Ann", false, QVariant(), 1}, {"B", "Bob", true, QVariant(), 2}});
        query = db.query("select * from rux");
        query->AddField(std::make_unique<TStringField>("Title", 40)).SetRequired(titleRequired);
        query->AddField(std::make_unique<TStringField>("Director", 40));
        query->AddField(std::make_unique<TBooleanField>("Lent"));
        source.SetDataSet(query.get());
        source.SetAutoEdit(false);
        link.source = &source;
        // The link is registered after the source has its data set, and carries the source pointer
        // that UpdateData uses.
        source.AddDataLink(&link);
    }
};

} // namespace

class TestDataSource : public QObject {
    Q_OBJECT

private slots:
    void linksAreToldOfChanges();
    void disabledControlsFreezeTheDataSource();
    void nestedDisableNeedsEveryEnable();
    void requiredFieldRefusesPostAndKeepsTypedValues();
    void updateDataRunsBeforeThePost();
    void removedLinkHearsNothing();
    void recordReachedWhileDisabledIsReadBeforeItIsShown();
};

void TestDataSource::linksAreToldOfChanges() {
    Setup s;
    QCOMPARE(s.source.State(), TDataSetState::dsInactive);
    s.query->Open();
    QCOMPARE(s.source.State(), TDataSetState::dsBrowse);
    QCOMPARE(s.link.events, QStringList({"active", "record"}));
    s.link.events.clear();
    s.query->Next();
    // Worked sequence for the check below: the first Next gives "record", the second nothing, and
    // Edit gives "state" then "record". SetAsString gives "field:Director", and Post gives
    // "update" before "state" and "record".
    s.query->Next(); // finds no later record: nothing to tell
    s.query->Edit();
    s.query->FieldByName("Director").SetAsString("Bea");
    QCOMPARE(s.source.State(), TDataSetState::dsEdit);
    s.query->Post();
    QCOMPARE(s.source.State(), TDataSetState::dsBrowse);
    // Edit tells of the record it read afresh.
    QCOMPARE(s.link.events, QStringList({"record", "state", "record", "field:Director", "update",
                                         "state", "record"}));
    s.link.events.clear();
    s.query->Close();
    QCOMPARE(s.source.State(), TDataSetState::dsInactive);
    // Closing the set begins with the "active" notice.
    QCOMPARE(s.link.events.first(), QString("active"));
}

void TestDataSource::disabledControlsFreezeTheDataSource() {
    Setup s;
    s.query->Open();
    s.link.events.clear();
    s.query->DisableControls();
    QVERIFY(s.query->ControlsDisabled());
    s.query->Edit();
    // While controls are disabled, the query's own state changes but the source keeps reporting
    // the state it last showed, even through Close and Open.
    QCOMPARE(s.query->State(), TDataSetState::dsEdit);
    QCOMPARE(s.source.State(), TDataSetState::dsBrowse);
    s.query->Cancel();
    s.query->Close();
    QCOMPARE(s.source.State(), TDataSetState::dsBrowse);
    s.query->Open();
    s.query->Next();
    QVERIFY(s.link.events.isEmpty());
    s.query->EnableControls();
    QVERIFY(!s.query->ControlsDisabled());
    QCOMPARE(s.source.State(), TDataSetState::dsBrowse);
    // EnableControls sends one "active" and one "record", and the source catches up on B, the
    // record reached while disabled.
    QCOMPARE(s.link.events, QStringList({"active", "record"}));
    QCOMPARE(s.query->FieldByName("Title").AsString(), QString("B"));
}

void TestDataSource::nestedDisableNeedsEveryEnable() {
    Setup s;
    s.query->Open();
    s.link.events.clear();
    s.query->DisableControls();
    s.query->DisableControls();
    s.query->Insert();
    s.query->EnableControls();
    // Disables are counted: after two, one enable still leaves controls disabled and nothing is
    // told.
    QVERIFY(s.query->ControlsDisabled());
    QCOMPARE(s.source.State(), TDataSetState::dsBrowse);
    QVERIFY(s.link.events.isEmpty());
    s.query->EnableControls();
    QCOMPARE(s.source.State(), TDataSetState::dsInsert);
    // The second enable reports the pending insert as "state" then "record".
    QCOMPARE(s.link.events, QStringList({"state", "record"}));
    s.query->EnableControls(); // one too many changes nothing
    QVERIFY(!s.query->ControlsDisabled());
    s.query->DisableControls();
    s.query->EnableControls();
    // A disable and enable pair with no change in between sends no further notices, so the count
    // stays at 2.
    QCOMPARE(s.link.events.size(), 2);
}

void TestDataSource::requiredFieldRefusesPostAndKeepsTypedValues() {
    Setup s(true);
    s.link.focusFor = "Title";
    s.query->Open();
    s.query->Insert();
    s.query->FieldByName("Director").SetAsString("O'Brien");
    s.query->FieldByName("Lent").SetAsString("True");
    QString message;
    try {
        s.query->Post();
    } catch (const EDatabaseError& error) {
        message = error.Message();
    }
    // The refusal names the empty required field. The link's FocusField is asked, and it records
    // Title.
    QCOMPARE(message, QString("Field 'Title' must have a value"));
    QCOMPARE(s.link.focused, QString("Title"));
    QCOMPARE(s.query->State(), TDataSetState::dsInsert);
    QCOMPARE(s.source.State(), TDataSetState::dsInsert);
    QCOMPARE(s.query->FieldByName("Director").AsString(), QString("O'Brien"));
    QCOMPARE(s.query->FieldByName("Lent").AsString(), QString("True"));
    // The record stays in insert, in both the query and the source, with the typed Director and
    // Lent values kept, and the table still has 2 rows.
    QCOMPARE(s.db.tableCount("rux"), 2);

    s.query->FieldByName("Title").SetAsString("C");
    s.query->Post();
    QCOMPARE(s.db.tableCount("rux"), 3);

    // An existing record emptied by the user is refused the same way.
    s.query->Edit();
    // Clearing Title on a stored record is refused at Post in the same way, and the record stays
    // in edit.
    s.query->FieldByName("Title").Clear();
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, s.query->Post());
    QCOMPARE(s.query->State(), TDataSetState::dsEdit);
}

void TestDataSource::updateDataRunsBeforeThePost() {
    Setup s(true);
    s.link.typedField = "Title";
    s.link.typedText = "Typed";
    s.query->Open();
    s.query->Insert();
    // UpdateData runs at the start of Post, so the link writes "Typed" into Title before the
    // required check, and the post succeeds.
    s.query->Post(); // the required Title comes from the control
    QCOMPARE(s.query->FieldByName("Title").AsString(), QString("Typed"));
    QCOMPARE(s.db.tableCount("rux"), 3);
}

void TestDataSource::removedLinkHearsNothing() {
    Setup s;
    s.source.RemoveDataLink(&s.link);
    s.query->Open();
    QVERIFY(s.link.events.isEmpty());
    // A second source with no links reports the data set's state directly.
    TDataSource other;
    other.SetDataSet(s.query.get());
    QCOMPARE(other.State(), TDataSetState::dsBrowse);
    // Destroying the query clears the data set from the remaining source and drops its state to
    // inactive.
    s.query.reset();
    QCOMPARE(other.DataSet(), nullptr);
    QCOMPARE(other.State(), TDataSetState::dsInactive);
}

// A record that cannot be read when the controls are enabled again is not shown: the set goes
// back to the record they show, and moves on from there once it can be read.
void TestDataSource::recordReachedWhileDisabledIsReadBeforeItIsShown() {
    FailingDisk::Instance();
    Setup s;
    s.query->Open();
    s.query->DisableControls();
    s.query->Next();
    s.link.events.clear();
    {
        // The fault lasts only for this block, so later steps read the disk normally.
        const DiskFailure failure(DiskFault::IoError, 1);
        // Enabling fails while reading B, yet controls end up enabled and links receive one
        // "record" notice.
        QVERIFY_THROWS_EXCEPTION(EDBEngineError, s.query->EnableControls());
    }
    QVERIFY(!s.query->ControlsDisabled());
    QCOMPARE(s.link.events, QStringList({"record"}));
    // The set has gone back to A, the record the controls showed before.
    QCOMPARE(s.query->FieldByName("Title").AsString(), QString("A"));
    s.query->Edit();
    s.query->FieldByName("Director").SetAsString("Typed");
    s.query->Post();
    s.query->Next();
    QCOMPARE(s.query->FieldByName("Title").AsString(), QString("B"));
    // Once reads work again, Next reaches B, and walk shows that the edit posted on A was stored.
    QCOMPARE(DatabaseFixture::walk(*s.query, "Director"), QStringList({"Typed", "Bob"}));
}

QTEST_GUILESS_MAIN(TestDataSource)
#include "tst_datasource.moc"
