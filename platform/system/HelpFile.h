// The help file: topics with titles, contents books and index keywords, in a small text format.
//
// Format (UTF-8 text, one directive or text line per line):
//   # comment            a line starting with "#" is ignored
//   @title Text          the help file's title, shown in the help window's caption
//   @book Text           the following topics belong to this book of the contents tree
//                        ("@book" with no text puts the following topics at the top level)
//   @topic id | Title    starts a topic; the id is made of letters, digits, "-", "_" and "."
//   @keywords a; b; c    index keywords of the current topic (may be repeated)
// Body lines of the current topic:
//   (blank line)         ends a paragraph or list
//   = Text               a sub-heading
//   - Text               a list item; following lines without a marker continue it
//   | Text               an example line, shown as typed in a fixed-width font
//   any other line       paragraph text; consecutive lines join into one paragraph
// Inside text: **bold**; [[id]] links to a topic under its title, [[id|words]] under the given
// words. Everything else, HTML included, is shown literally.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ykew {

struct HelpTopic {
    QString id;
    QString title;
    QString book; // empty: top level of the contents
    QStringList keywords;
    QStringList body; // raw body lines, rendered by HelpFile::TopicHtml
    int line = 0;     // line of its @topic directive
};

struct HelpIndexEntry {
    QString keyword;
    QStringList topicIds; // in file order
};

class HelpFile {
public:
    // Reads the file at `path`; false, with the reason in `error`, when it cannot be read.
    bool Load(const QString& path, QString* error = nullptr);
    // Parses help text; never fails, but records what it could not understand in Problems().
    static HelpFile Parse(const QString& text);

    const QString& Title() const { return title_; }
    const QList<HelpTopic>& Topics() const { return topics_; }
    const HelpTopic* Find(const QString& id) const;
    // The books of the contents in the order of their first appearance.
    QStringList Books() const;
    // Every keyword once (letter case aside), sorted without regard to case, with its topics.
    QList<HelpIndexEntry> Index() const;
    // The topic as HTML for a text browser; links are "topic:<id>". Empty for an unknown id.
    QString TopicHtml(const QString& id) const;
    // "line N: ..." for each directive, duplicate id or link target that is not understood.
    const QStringList& Problems() const { return problems_; }

private:
    void checkLinks();

    QString title_;
    QList<HelpTopic> topics_;
    QStringList problems_;
};

} // namespace ykew
