// The help window: a contents tree and a filterable index on the left, the topic on the right.
#include "HelpViewer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace ykew {

namespace {

// Item data role holding a topic id on contents items and index rows. Book nodes carry none, so
// selecting a book shows nothing. Index rows also keep their bare keyword one role above, at
// Qt::UserRole + 1.
constexpr int TopicIdRole = Qt::UserRole;

// Assistive tools read a plain widget as a container ("filler"); the help window is a window,
// named by its title.
QAccessibleInterface* makeAccessible(const QString&, QObject* object) {
    // Anything other than a HelpViewer gets null back, which leaves it to Qt's other interfaces.
    if (auto* viewer = qobject_cast<HelpViewer*>(object))
        return new QAccessibleWidget(viewer, QAccessible::Window);
    return nullptr;
}

void ensureAccessibleRole() {
    // A function-local static, so the factory is installed once per process however many viewers
    // are built.
    static const bool installed = [] {
        QAccessible::installFactory(makeAccessible);
        return true;
    }();
    // The flag exists only to run the lambda once.
    Q_UNUSED(installed);
}

} // namespace

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window), tabs_(new QTabWidget), contents_(new QTreeWidget),
      indexFilter_(new QLineEdit), indexList_(new QListWidget), topicView_(new QTextBrowser) {
    // Runs before any child widget is created, so the factory is already installed when this
    // window is first queried.
    ensureAccessibleRole();
    setObjectName(QStringLiteral("HelpViewer"));
    // The help window must not keep the program alive once its main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(760, 520);
    // Closed from the keyboard as help windows are, whichever of its parts has the focus.
    auto* closeWindow = new QAction(this);
    // Both Escape and Ctrl+W close the window.
    closeWindow->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    // WindowShortcut makes the keys work wherever the focus is inside this window, such as the
    // filter field or the topic text, but not in other top-level windows.
    closeWindow->setShortcutContext(Qt::WindowShortcut);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    // A shortcut works only on an action added to a widget. Parenting the action to this window
    // keeps it alive as long as the window.
    addAction(closeWindow);

    contents_->setObjectName(QStringLiteral("contents"));
    contents_->setHeaderHidden(true);
    contents_->setAccessibleName(tr("Contents"));
    connect(contents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Selecting a book node, which has no topic id, leaves the current topic on screen.
        if (item && !item->data(0, TopicIdRole).toString().isEmpty())
            ShowTopic(item->data(0, TopicIdRole).toString());
    });

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* filterLabel = new QLabel(tr("&Type the first letters of the word you are looking for:"));
    filterLabel->setWordWrap(true);
    // The label's "&" mnemonic moves the focus to the filter field.
    filterLabel->setBuddy(indexFilter_);
    indexFilter_->setObjectName(QStringLiteral("indexFilter"));
    indexList_->setObjectName(QStringLiteral("indexList"));
    indexList_->setAccessibleName(tr("Index"));
    indexLayout->addWidget(filterLabel);
    indexLayout->addWidget(indexFilter_);
    indexLayout->addWidget(indexList_);
    // Typing may change the current row, and a row change shows that row's topic through
    // showIndexRow.
    connect(indexFilter_, &QLineEdit::textChanged, this, &HelpViewer::filterIndex);
    connect(indexList_, &QListWidget::currentRowChanged, this, &HelpViewer::showIndexRow);

    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->addTab(contents_, tr("Contents"));
    tabs_->addTab(indexPage, tr("Index"));

    topicView_->setObjectName(QStringLiteral("topicView"));
    // The browser does not follow links itself. Only "topic:" links are handled, so "topic:intro"
    // shows the topic "intro". Any other link does nothing.
    topicView_->setOpenLinks(false);
    topicView_->setAccessibleName(tr("Topic"));
    connect(topicView_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.scheme() == QLatin1String("topic"))
            ShowTopic(link.path());
    });

    auto* splitter = new QSplitter;
    splitter->addWidget(tabs_);
    splitter->addWidget(topicView_);
    // When the window is resized, the extra width goes to the topic view; the tabs keep their
    // size.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 500});
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    setWindowTitle(tr("Help Topics"));
}

void HelpViewer::OpenFile(const QString& path) {
    // The path is recorded even when loading fails, and the previous file's current topic is
    // forgotten.
    path_ = path;
    currentTopic_.clear();
    QString error;
    // A fresh HelpFile, so the previous file's topics cannot remain in help_.
    help_ = HelpFile();
    loaded_ = help_.Load(path, &error);
    // Both lists are rebuilt before the load result is checked. On failure the tabs are disabled
    // instead of hidden.
    fillContents();
    fillIndex();
    tabs_->setEnabled(loaded_);
    if (!loaded_) {
        setWindowTitle(tr("Help Topics"));
        // Both the message and the error text are HTML-escaped, so a path containing "<" or "&"
        // shows literally.
        topicView_->setHtml(QStringLiteral("<p>%1</p><p>%2</p>")
                                .arg(tr("Cannot open the help file %1.").arg(path).toHtmlEscaped(),
                                     error.toHtmlEscaped()));
        return;
    }
    setWindowTitle(help_.Title().isEmpty() ? tr("Help Topics")
                                           : tr("Help Topics: %1").arg(help_.Title()));
    if (!help_.Topics().isEmpty())
        ShowTopic(help_.Topics().first().id);
    else
        topicView_->setHtml(
            tr("<p>The help file %1 holds no topics.</p>").arg(path.toHtmlEscaped()));
}

bool HelpViewer::ShowTopic(const QString& id) {
    const QString html = help_.TopicHtml(id);
    // An empty page counts as "no such topic". The previous topic stays on screen and
    // currentTopic_ keeps its value.
    if (html.isEmpty())
        return false;
    currentTopic_ = id;
    topicView_->setHtml(html);
    return true;
}

void HelpViewer::ShowContents() {
    // Tab 0 is the contents tree, as added in the constructor.
    tabs_->setCurrentIndex(0);
}

void HelpViewer::closeEvent(QCloseEvent* event) {
    // Without a window manager nothing else gives the keyboard back to the window that asked for
    // help.
    QWidget* owner = parentWidget();
    // Only an active help window hands the focus back, so closing one in the background does not
    // pull its owner forward. The owner's top-level window is activated because the parent may be
    // a child widget.
    if (isActiveWindow() && owner != nullptr && owner->isVisible())
        owner->window()->activateWindow();
    QWidget::closeEvent(event);
}

void HelpViewer::fillContents() {
    contents_->clear();
    // Books are matched by their exact title. A book node is created where its first topic
    // appears, so books and loose topics keep the file's order of first appearance.
    QHash<QString, QTreeWidgetItem*> books;
    for (const HelpTopic& topic : help_.Topics()) {
        auto* item = new QTreeWidgetItem({topic.title});
        item->setData(0, TopicIdRole, topic.id);
        if (topic.book.isEmpty()) {
            contents_->addTopLevelItem(item);
            continue;
        }
        // The reference is a default-inserted null on the book's first use. It is assigned below
        // so that later topics of the same book find the node.
        QTreeWidgetItem*& book = books[topic.book];
        if (!book) {
            book = new QTreeWidgetItem({topic.book});
            contents_->addTopLevelItem(book);
        }
        book->addChild(item);
    }
}

// One row per keyword, or per keyword and topic when several topics share a keyword.
void HelpViewer::fillIndex() {
    // Blocks the signals so that clearing and refilling the list do not show topics through
    // currentRowChanged. The block also covers the filterIndex call at the end.
    const QSignalBlocker blocker(indexList_);
    indexList_->clear();
    for (const HelpIndexEntry& entry : help_.Index()) {
        for (const QString& id : entry.topicIds) {
            QString text = entry.keyword;
            // When several topics share a keyword, each row adds its topic's title: "Printing"
            // with topics a and b gives "Printing, <title of a>" and "Printing, <title of b>". A
            // keyword with one topic shows the keyword alone.
            if (entry.topicIds.size() > 1)
                text += QStringLiteral(", ") + help_.Find(id)->title;
            auto* row = new QListWidgetItem(text, indexList_);
            row->setData(TopicIdRole, id);
            // The bare keyword is kept so that filtering never matches the appended topic title.
            row->setData(Qt::UserRole + 1, entry.keyword);
        }
    }
    // Re-applies the current filter text to the new rows. Under the blocker, the row it selects
    // does not replace the topic OpenFile shows.
    filterIndex(indexFilter_->text());
}

// Keeps the keywords that contain the typed text and selects the first that begins with it.
void HelpViewer::filterIndex(const QString& text) {
    // Text of only spaces counts as empty: every row is shown and the selection stays as it is.
    const QString wanted = text.trimmed();
    int firstShown = -1;
    int firstPrefix = -1;
    for (int row = 0; row < indexList_->count(); ++row) {
        QListWidgetItem* item = indexList_->item(row);
        const QString keyword = item->data(Qt::UserRole + 1).toString();
        const bool shown = keyword.contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && firstShown < 0)
            firstShown = row;
        // A prefix match wins over an earlier substring match. Typing "pr" over "Approve" then
        // "Print" shows both and selects "Print". Typing "pro" shows only "Approve" and selects it
        // as the first shown row.
        if (shown && firstPrefix < 0 && keyword.startsWith(wanted, Qt::CaseInsensitive))
            firstPrefix = row;
    }
    // Nothing is selected for an empty filter or when no keyword matches.
    if (!wanted.isEmpty() && firstShown >= 0)
        indexList_->setCurrentRow(firstPrefix >= 0 ? firstPrefix : firstShown);
}

void HelpViewer::showIndexRow(int row) {
    // item() gives null for row -1, which currentRowChanged reports when no row is current.
    if (const QListWidgetItem* item = indexList_->item(row))
        ShowTopic(item->data(TopicIdRole).toString());
}

} // namespace ykew
