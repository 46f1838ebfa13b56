// A list of text lines, the string list that the class library hands around:
// SQL statement text, alias names and parameters, the key names of a profile section,
// the items of a drop-down list.
#pragma once

#include <QString>
#include <QStringList>

namespace ykew {

class TStrings {
public:
    TStrings() = default;
    explicit TStrings(QStringList lines) : lines_(std::move(lines)) {}

    void Clear() { lines_.clear(); }
    void Add(const QString& line) { lines_.append(line); }
    void AddStrings(const TStrings& other) { lines_.append(other.lines_); }
    int Count() const { return static_cast<int>(lines_.size()); }
    const QString& operator[](int index) const { return lines_.at(index); }
    void Set(int index, const QString& line) { lines_[index] = line; }

    // Position of a line compared without regard to case; -1 when absent.
    int IndexOf(const QString& line) const {
        for (int i = 0; i < Count(); ++i)
            if (lines_.at(i).compare(line, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    // The lines joined by line feeds, as one text.
    QString Text() const { return lines_.join(QLatin1Char('\n')); }

    const QStringList& lines() const { return lines_; }
    bool operator==(const TStrings&) const = default;

private:
    QStringList lines_;
};

} // namespace ykew
