// The "Help Topics" window: contents and index of a help file beside the topic being read.
#pragma once

#include "HelpFile.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace ykew {

class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Reads the help file at `path` and shows its first topic. When it cannot be read, the
    // window says so in place of a topic; nothing is raised.
    void OpenFile(const QString& path);
    const QString& FilePath() const { return path_; }
    bool Loaded() const { return loaded_; }

    // Shows the topic `id`; false when the file has no such topic.
    bool ShowTopic(const QString& id);
    const QString& CurrentTopic() const { return currentTopic_; }
    // Brings the contents tab to the front.
    void ShowContents();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillContents();
    void fillIndex();
    void filterIndex(const QString& text);
    void showIndexRow(int row);

    HelpFile help_;
    QString path_;
    bool loaded_ = false;
    QString currentTopic_;
    QTabWidget* tabs_;
    QTreeWidget* contents_;
    QLineEdit* indexFilter_;
    QListWidget* indexList_;
    QTextBrowser* topicView_;
};

} // namespace ykew
