// Reading the statements a query runs, and the one rewrite the engine makes of a condition.
#include "SelectStatement.h"

#include "DatabaseError.h"
#include "DateText.h"

#include <vector>

namespace ykew {

namespace {

// Space stands for both white space and comments, so that Parse and the rewrite can drop them all
// at once; only single-quoted text is a Literal, while double quotes, backquotes and brackets give
// a QuotedName.
enum class TokenType { Word, QuotedName, Literal, Symbol, Space };

// Offsets into the text that was split, not a copy of it; TokenText and NameOf cut the text out
// again when it is needed.
struct Token {
    TokenType type;
    qsizetype start;
    qsizetype length;
};

// Digits count too, so a number such as 42 comes out as one Word token.
bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Splits statement text; an unclosed quote runs to the end (SQLite reports it later).
std::vector<Token> Tokenize(const QString& text) {
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const qsizetype start = i;
        const QChar c = text.at(i);
        TokenType type = TokenType::Symbol;
        if (c.isSpace()) {
            while (i < n && text.at(i).isSpace())
                ++i;
            type = TokenType::Space;
        } else if (c == QLatin1Char('-') && i + 1 < n && text.at(i + 1) == QLatin1Char('-')) {
            // The newline is not taken in; it becomes the next Space token, so the line that
            // follows is still read.
            while (i < n && text.at(i) != QLatin1Char('\n'))
                ++i;
            type = TokenType::Space;
        } else if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed block comment swallows the rest of the text.
            i = end < 0 ? n : end + 2;
            type = TokenType::Space;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') ||
                   c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            ++i;
            while (i < n) {
                if (text.at(i) == close) {
                    // A doubled closing quote stands for the quote itself, so 'it''s' stays one
                    // Literal; in brackets the first ']' always closes.
                    if (close != QLatin1Char(']') && i + 1 < n && text.at(i + 1) == close) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            type = c == QLatin1Char('\'') ? TokenType::Literal : TokenType::QuotedName;
        } else if (IsWordChar(c)) {
            while (i < n && IsWordChar(text.at(i)))
                ++i;
            type = TokenType::Word;
        } else {
            // Any other character is a Symbol of its own, so "<=" gives two tokens.
            ++i;
        }
        tokens.push_back({type, start, i - start});
    }
    return tokens;
}

QString TokenText(const QString& text, const Token& token) {
    return text.mid(token.start, token.length);
}

// The name a word or quoted name stands for.
QString NameOf(const QString& text, const Token& token) {
    QString name = TokenText(text, token);
    if (token.type == TokenType::QuotedName && name.size() >= 2) {
        const QChar open = name.front();
        name = name.mid(1, name.size() - 2);
        if (open != QLatin1Char('['))
            name.replace(QString(2, open), QString(open));
    }
    return name;
}

// Only a Word can be a keyword, so a column written as "from" in quotes is read as a name.
bool IsKeyword(const QString& text, const Token& token, const char* keyword) {
    return token.type == TokenType::Word &&
           TokenText(text, token).compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

bool IsName(const Token& token) {
    return token.type == TokenType::Word || token.type == TokenType::QuotedName;
}

[[noreturn]] void Unsupported(const QString& sql) {
    throw EDBEngineError(
        QStringLiteral("Unsupported SQL statement (only \"select <columns> from <table> "
                       "[where <condition>]\" can be run): %1")
            .arg(sql.simplified()));
}

} // namespace

// Spaces and comments are dropped first, so each step below looks only at the next meaningful
// token.
SelectStatement SelectStatement::Parse(const QString& sql) {
    std::vector<Token> tokens;
    for (const Token& token : Tokenize(sql))
        if (token.type != TokenType::Space)
            tokens.push_back(token);
    // A closing ";" belongs to no clause.
    qsizetype end = static_cast<qsizetype>(tokens.size());
    // Shrinking `end` hides the ';' from at(), which returns null from `end` on; running past the
    // statement therefore reads like running out of tokens.
    if (end > 0 && tokens[end - 1].type == TokenType::Symbol &&
        sql.at(tokens[end - 1].start) == QLatin1Char(';'))
        --end;

    SelectStatement result;
    qsizetype i = 0;
    auto at = [&](qsizetype index) -> const Token* {
        return index < end ? &tokens[static_cast<size_t>(index)] : nullptr;
    };
    if (!at(i) || !IsKeyword(sql, *at(i), "select"))
        Unsupported(sql);
    ++i;
    if (at(i) && at(i)->type == TokenType::Symbol && sql.at(at(i)->start) == QLatin1Char('*')) {
        result.allColumns = true;
        ++i;
    } else {
        while (true) {
            // Only bare or quoted names are taken, no expressions; a list that reaches FROM
            // without a name, as in "select from t", is refused.
            if (!at(i) || !IsName(*at(i)) || IsKeyword(sql, *at(i), "from"))
                Unsupported(sql);
            result.columns.append(NameOf(sql, *at(i)));
            ++i;
            if (at(i) && at(i)->type == TokenType::Symbol &&
                sql.at(at(i)->start) == QLatin1Char(',')) {
                ++i;
                continue;
            }
            break;
        }
    }
    if (!at(i) || !IsKeyword(sql, *at(i), "from"))
        Unsupported(sql);
    ++i;
    if (!at(i) || !IsName(*at(i)))
        Unsupported(sql);
    result.table = NameOf(sql, *at(i));
    // "from orders.db" reads the table orders.
    if (result.table.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        result.table.chop(3);
    ++i;
    if (at(i)) {
        // A WHERE with nothing after it, or any other word in its place, is refused.
        if (!IsKeyword(sql, *at(i), "where") || !at(i + 1))
            Unsupported(sql);
        const Token& first = *at(i + 1);
        const Token& last = *at(end - 1);
        // The condition is the text from its first token to its last, so inner spacing and
        // comments stay as written and the closing ';' and trailing spaces do not.
        result.condition = sql.mid(first.start, last.start + last.length - first.start);
    }
    return result;
}

namespace {

bool IsSymbol(const QString& text, const Token& token, QChar symbol) {
    return token.type == TokenType::Symbol && text.at(token.start) == symbol;
}

// Where the right operand of the LIKE at `like` ends, when it is one literal with at most an
// ESCAPE literal after it; -1 when it is any other expression.
qsizetype LiteralOperandEnd(const QString& text, const std::vector<Token>& tokens, size_t like) {
    size_t last = like + 1;
    if (last >= tokens.size() || tokens[last].type != TokenType::Literal)
        return -1;
    if (last + 2 < tokens.size() && IsKeyword(text, tokens[last + 1], "escape") &&
        tokens[last + 2].type == TokenType::Literal)
        last += 2;
    const size_t after = last + 1;
    // Only these tokens close the operand: in "d like '1%' and x" the end falls after '1%', while
    // in "d like '1%' || 'x'" the '|' does not close it, so -1 comes back.
    const bool operandEnds =
        after >= tokens.size() || IsSymbol(text, tokens[after], QLatin1Char(')')) ||
        IsSymbol(text, tokens[after], QLatin1Char(';')) ||
        IsSymbol(text, tokens[after], QLatin1Char(',')) || IsKeyword(text, tokens[after], "and") ||
        IsKeyword(text, tokens[after], "or") || IsKeyword(text, tokens[after], "order") ||
        IsKeyword(text, tokens[after], "group") || IsKeyword(text, tokens[after], "limit");
    return operandEnds ? tokens[last].start + tokens[last].length : -1;
}

} // namespace

QString RewriteLikeOnShownText(const QString& condition,
                               const std::function<ColumnKind(const QString&)>& kindOf) {
    const std::vector<Token> all = Tokenize(condition);
    std::vector<Token> tokens;
    for (const Token& token : all)
        if (token.type != TokenType::Space)
            tokens.push_back(token);

    QString result;
    qsizetype copied = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        // NOT and LIKE are Words too; they must not be taken for the column before a LIKE.
        if (!IsName(token) || IsKeyword(condition, token, "not") ||
            IsKeyword(condition, token, "like"))
            continue;
        // Allows one NOT between the name and LIKE, which also marks the match as negated below.
        size_t next = i + 1;
        if (next < tokens.size() && IsKeyword(condition, tokens[next], "not"))
            ++next;
        if (next >= tokens.size() || !IsKeyword(condition, tokens[next], "like"))
            continue;
        // The kind is asked for by the bare name, without a table qualifier.
        const ColumnKind kind = kindOf(NameOf(condition, token));
        if (kind != ColumnKind::Logical && kind != ColumnKind::Date)
            continue;
        // A qualified name ("rux.Lent") is wrapped whole.
        qsizetype start = token.start;
        if (i >= 2 && tokens[i - 1].type == TokenType::Symbol &&
            condition.at(tokens[i - 1].start) == QLatin1Char('.') && IsName(tokens[i - 2]))
            start = tokens[i - 2].start;
        // Skips a name whose text has already been copied out, so that no text is written twice.
        if (start < copied)
            continue;
        result += condition.mid(copied, start - copied);
        // Lent like 'J%' turns into ykew_display(Lent, 'L') like 'J%'; the text after the name is
        // copied later as it stands.
        const QString shown =
            QStringLiteral("ykew_display(%1, '%2')")
                .arg(condition.mid(start, token.start + token.length - start),
                     kind == ColumnKind::Logical ? QStringLiteral("L") : QStringLiteral("D"));
        // From here on the text copied next begins just after the name, with the NOT or LIKE.
        copied = token.start + token.length;
        const qsizetype operandEnd =
            kind == ColumnKind::Date ? LiteralOperandEnd(condition, tokens, next) : -1;
        // LOGICAL columns, and DATE columns whose operand is not one literal, get only the wrap.
        if (operandEnd < 0) {
            result += shown;
            continue;
        }
        // Some locales put invisible direction marks into a date: a pattern typed without
        // them, or with only some of them, matches the date as it looks.
        const Token& pattern = tokens[next + 1];
        const qsizetype patternEnd = pattern.start + pattern.length;
        // `like` runs from the end of the name to the end of the operand, e.g. " like '1.%'", so
        // both halves keep any NOT and ESCAPE.
        const QString like = condition.mid(copied, operandEnd - copied);
        const QString unmarkedLike = condition.mid(copied, pattern.start - copied) +
                                     WithoutDirectionMarks(TokenText(condition, pattern)) +
                                     condition.mid(patternEnd, operandEnd - patternEnd);
        // With NOT LIKE both tests must fail to match, hence "and"; with LIKE either one may
        // match, hence "or".
        const bool negated = next != i + 1;
        // Gives (ykew_display(d, 'D') like '1.%' or ykew_unmarked(ykew_display(d, 'D')) like
        // '1.%'), where the second pattern has had its direction marks taken out.
        result += QStringLiteral("(%1%2 %3 ykew_unmarked(%1)%4)")
                      .arg(shown, like, negated ? QStringLiteral("and") : QStringLiteral("or"),
                           unmarkedLike);
        copied = operandEnd;
    }
    // Whatever follows the last rewritten name is kept unchanged.
    result += condition.mid(copied);
    return result;
}

} // namespace ykew
