// The data source: passes the data set's notices on to the data links of the controls.
#include "TDataSource.h"

#include "TDataLink.h"

namespace ykew {

TDataSource::TDataSource(QString name) : name_(std::move(name)) {}

TDataSource::~TDataSource() {
    // Leaves the set's list so the set never notifies a destroyed source.
    if (dataSet_)
        dataSet_->dataSources_.removeAll(this);
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_)
        return;
    if (dataSet_)
        dataSet_->dataSources_.removeAll(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->dataSources_.append(this);
    // The links are told even when the new set is null, so their controls empty themselves;
    // NotifyActiveChanged also refreshes state_.
    NotifyActiveChanged();
    NotifyRecordChanged(nullptr);
}

void TDataSource::AddDataLink(TDataLink* link) {
    if (link && !links_.contains(link))
        links_.append(link);
}

void TDataSource::RemoveDataLink(TDataLink* link) {
    links_.removeAll(link);
}

void TDataSource::NotifyActiveChanged() {
    state_ = dataSet_ ? dataSet_->State() : TDataSetState::dsInactive;
    // The links are copied so that a link removing itself during a notice does not disturb the
    // loop.
    const QList<TDataLink*> links = links_;
    for (TDataLink* link : links)
        link->ActiveChanged();
}

void TDataSource::NotifyRecordChanged(TField* field) {
    const QList<TDataLink*> links = links_;
    for (TDataLink* link : links)
        link->RecordChanged(field);
}

void TDataSource::NotifyStateChanged() {
    state_ = dataSet_ ? dataSet_->State() : TDataSetState::dsInactive;
    const QList<TDataLink*> links = links_;
    for (TDataLink* link : links)
        link->EditingChanged();
}

void TDataSource::NotifyUpdateData() {
    const QList<TDataLink*> links = links_;
    for (TDataLink* link : links)
        link->UpdateData();
}

bool TDataSource::NotifyFocusField(TField& field) {
    const QList<TDataLink*> links = links_;
    // The first link that takes the focus ends the search.
    for (TDataLink* link : links)
        if (link->FocusField(field))
            return true;
    return false;
}

} // namespace ykew
