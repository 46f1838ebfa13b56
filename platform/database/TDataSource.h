// The link between one data set and the data-aware controls that show it.
#pragma once

#include "TDataSet.h"

#include <QList>
#include <QString>

namespace ykew {

class TDataLink;

class TDataSource {
public:
    explicit TDataSource(QString name = {});
    ~TDataSource();
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    const QString& Name() const { return name_; }

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);

    // When on, typing into a control would start an edit; the program keeps it off.
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }

    // The data set's state as last told to this data source. While the data set's controls are
    // disabled it is not told, and keeps reporting the state it had.
    TDataSetState State() const { return state_; }

    void AddDataLink(TDataLink* link);
    void RemoveDataLink(TDataLink* link);
    const QList<TDataLink*>& DataLinks() const { return links_; }

private:
    friend class TDataSet;
    // Called by the data set (never while its controls are disabled).
    void NotifyActiveChanged();
    void NotifyRecordChanged(TField* field);
    void NotifyStateChanged();
    void NotifyUpdateData();
    bool NotifyFocusField(TField& field);

    QString name_;
    TDataSet* dataSet_ = nullptr;
    bool autoEdit_ = true;
    TDataSetState state_ = TDataSetState::dsInactive;
    QList<TDataLink*> links_;
};

} // namespace ykew
