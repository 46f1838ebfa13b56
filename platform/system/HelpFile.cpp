// Parser and HTML rendering of the help file format described in HelpFile.h.
#include "HelpFile.h"

#include "FileAccess.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace ykew {

namespace {

const QRegularExpression& topicIdPattern() {
    // The whole id must match, so an empty id or one containing a space is invalid.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return pattern;
}

const QRegularExpression& linkPattern() {
    // Group 1 is the target, up to "]" or "|"; group 2 is the optional words. For example,
    // "[[intro|Start here]]" gives "intro" and "Start here", while in "[[intro]]" group 2 is not
    // captured.
    static const QRegularExpression pattern(
        QStringLiteral("\\[\\[([^\\]|]+)(?:\\|([^\\]]*))?\\]\\]"));
    return pattern;
}

} // namespace

bool HelpFile::Load(const QString& path, QString* error) {
    QFile file;
    QString reason;
    if (!OpenForReading(file, path, reason, QIODevice::Text)) {
        if (error)
            *error = reason;
        return false;
    }
    *this = Parse(QString::fromUtf8(file.readAll()));
    return true;
}

HelpFile HelpFile::Parse(const QString& text) {
    HelpFile help;
    QString book;
    // Splitting on "\n" and chopping "\r" below lets Parse take CRLF text directly, not only text
    // from Load's text mode.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const auto problem = [&](const QString& what) {
            help.problems_ << QStringLiteral("line %1: %2").arg(lineNo).arg(what);
        };
        // Comment lines are dropped inside a topic's body as well, so a body line can never start
        // with "#".
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (!line.startsWith(QLatin1Char('@'))) {
            if (help.topics_.isEmpty()) {
                if (!line.trimmed().isEmpty())
                    problem(QStringLiteral("text outside a topic"));
                continue;
            }
            help.topics_.last().body << line;
            continue;
        }
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        // The directive ends at the first space, so "@topic" with nothing after it gets an empty
        // argument and draws both the invalid-id and the no-title problems.
        const QString directive = line.left(space < 0 ? line.size() : space);
        const QString argument = space < 0 ? QString() : line.mid(space + 1).trimmed();
        if (directive == QLatin1String("@title")) {
            help.title_ = argument;
        } else if (directive == QLatin1String("@book")) {
            book = argument;
        } else if (directive == QLatin1String("@topic")) {
            HelpTopic topic;
            topic.id = argument.section(QLatin1Char('|'), 0, 0).trimmed();
            // section(…, 1) keeps everything after the first "|", so a title may itself contain
            // "|". For example, "@topic intro | A | B" gives id "intro" and title "A | B".
            topic.title = argument.section(QLatin1Char('|'), 1).trimmed();
            topic.book = book;
            topic.line = lineNo;
            if (!topicIdPattern().match(topic.id).hasMatch())
                problem(QStringLiteral("invalid topic id \"%1\"").arg(topic.id));
            else if (help.Find(topic.id))
                problem(QStringLiteral("duplicate topic id \"%1\"").arg(topic.id));
            if (topic.title.isEmpty())
                problem(QStringLiteral("topic \"%1\" has no title").arg(topic.id));
            // Invalid and duplicate topics are still kept; Find then returns the first topic with
            // a given id.
            help.topics_ << topic;
        } else if (directive == QLatin1String("@keywords")) {
            if (help.topics_.isEmpty()) {
                problem(QStringLiteral("keywords outside a topic"));
                continue;
            }
            // Keywords are de-duplicated per topic with case counted; Index merges case
            // differences later.
            for (const QString& keyword : argument.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QString trimmed = keyword.trimmed();
                if (!trimmed.isEmpty() && !help.topics_.last().keywords.contains(trimmed))
                    help.topics_.last().keywords << trimmed;
            }
        } else {
            problem(QStringLiteral("unknown directive %1").arg(directive));
        }
    }
    // Links are checked only after every topic is known, so a link to a topic further down the
    // file resolves.
    help.checkLinks();
    return help;
}

void HelpFile::checkLinks() {
    for (const HelpTopic& topic : std::as_const(topics_)) {
        // Joined, so that a link broken over two lines is checked too.
        const QString body = topic.body.join(QLatin1Char('\n'));
        auto links = linkPattern().globalMatch(body);
        while (links.hasNext()) {
            const auto link = links.next();
            const QString target = link.captured(1).trimmed();
            if (!Find(target))
                problems_ << QStringLiteral("line %1: link to unknown topic \"%2\"")
                                 .arg(topic.line + 1 + body.left(link.capturedStart()).count('\n'))
                                 .arg(target);
        }
    }
}

const HelpTopic* HelpFile::Find(const QString& id) const {
    const auto found = std::find_if(topics_.cbegin(), topics_.cend(),
                                    [&](const HelpTopic& topic) { return topic.id == id; });
    return found == topics_.cend() ? nullptr : &*found;
}

QStringList HelpFile::Books() const {
    QStringList books;
    for (const HelpTopic& topic : topics_)
        if (!topic.book.isEmpty() && !books.contains(topic.book))
            books << topic.book;
    return books;
}

QList<HelpIndexEntry> HelpFile::Index() const {
    // One entry per keyword whatever its letter case, spelt as it was first met.
    const auto lessNoCase = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    std::map<QString, QStringList, decltype(lessNoCase)> byKeyword(lessNoCase);
    for (const HelpTopic& topic : topics_)
        for (const QString& keyword : topic.keywords) {
            QStringList& ids = byKeyword[keyword];
            if (!ids.contains(topic.id))
                ids << topic.id;
        }
    QList<HelpIndexEntry> index;
    for (const auto& [keyword, ids] : byKeyword)
        index << HelpIndexEntry{keyword, ids};
    return index;
}

QString HelpFile::TopicHtml(const QString& id) const {
    const HelpTopic* topic = Find(id);
    if (!topic)
        return {};
    const auto inline_ = [this](const QString& text) {
        // Escaping comes before link matching, so group 2's words are already escaped; a title
        // looked up by Find is escaped separately.
        QString html = text.toHtmlEscaped();
        QString linked;
        qsizetype done = 0;
        auto links = linkPattern().globalMatch(html);
        while (links.hasNext()) {
            const auto link = links.next();
            const QString target = link.captured(1).trimmed();
            QString words = link.captured(2);
            if (!link.hasCaptured(2)) {
                const HelpTopic* linkedTopic = Find(target);
                words = linkedTopic ? linkedTopic->title.toHtmlEscaped() : target;
            }
            linked += html.mid(done, link.capturedStart() - done);
            linked += QStringLiteral("<a href=\"topic:%1\">%2</a>").arg(target, words);
            done = link.capturedEnd();
        }
        linked += html.mid(done);
        // Bold is applied after the links and is non-greedy, so "**a** and **b**" gives two bold
        // runs. A pair split across two list items never matches.
        static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
        return linked.replace(bold, QStringLiteral("<b>\\1</b>"));
    };

    QString html = QStringLiteral("<h2>%1</h2>\n").arg(topic->title.toHtmlEscaped());
    QString paragraph;
    QStringList items;
    QStringList example;
    // Examples, paragraph and items are emitted in that order, and all three are cleared so that
    // the next block starts empty.
    const auto flush = [&] {
        if (!example.isEmpty())
            html += QStringLiteral("<pre>%1</pre>\n")
                        .arg(example.join(QLatin1Char('\n')).toHtmlEscaped());
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p>%1</p>\n").arg(inline_(paragraph));
        if (!items.isEmpty()) {
            html += QStringLiteral("<ul>\n");
            for (const QString& item : std::as_const(items))
                html += QStringLiteral("<li>%1</li>\n").arg(inline_(item));
            html += QStringLiteral("</ul>\n");
        }
        paragraph.clear();
        items.clear();
        example.clear();
    };
    const auto append = [](QString& to, const QString& text) {
        to += to.isEmpty() ? text : QLatin1Char(' ') + text;
    };
    for (const QString& raw : topic->body) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("| ")) || line == QLatin1String("|")) {
            if (example.isEmpty())
                flush();
            // The two characters after the "|" are dropped, so indentation beyond "| " survives; a
            // bare "|" gives an empty example line.
            example << raw.mid(raw.indexOf(QLatin1Char('|')) + 2);
            continue;
        }
        // Any non-example line closes a pending example before it is handled.
        if (!example.isEmpty())
            flush();
        if (line.isEmpty()) {
            flush();
        } else if (line.startsWith(QLatin1String("= "))) {
            flush();
            html += QStringLiteral("<h3>%1</h3>\n").arg(inline_(line.mid(2).trimmed()));
        } else if (line.startsWith(QLatin1String("- "))) {
            // A list item after paragraph text closes the paragraph; consecutive items accumulate
            // into one list.
            if (!paragraph.isEmpty())
                flush();
            items << line.mid(2).trimmed();
        } else if (!items.isEmpty()) {
            append(items.last(), line);
        } else {
            append(paragraph, line);
        }
    }
    // This emits whatever block is still open at the end of the body.
    flush();
    return html;
}

} // namespace ykew
