#include "Formula.h"

#include <QCoreApplication>
#include <QDate>

namespace formula {
namespace {

// A piece of the compiled condition, with how much of SQLite's parser stack reading it takes:
// each parenthesis and 'not' holds one place until it is closed, and an operator whose left side is
// read holds two while its right side is read.
struct Expr {
    QString sql;
    int depth = 1;
};

// 'and' and 'or' chains become balanced trees, "(a OR b) OR (c OR d)": a condition of a thousand
// terms (every student of a school picked in the criteria window) nests ten deep, not a thousand.
Expr balanced(const QList<Expr>& terms, const QString& op, qsizetype from, qsizetype to) {
    if (to - from == 1) return terms[from];
    const qsizetype mid = (from + to) / 2;
    auto side = [&](qsizetype a, qsizetype b) {
        Expr e = balanced(terms, op, a, b);
        if (b - a > 1) e = {"(" + e.sql + ")", e.depth + 1};
        return e;
    };
    const Expr left = side(from, mid), right = side(mid, to);
    return {left.sql + " " + op + " " + right.sql, std::max(left.depth, right.depth + 2)};
}

struct Token {
    enum Kind { End, Field, Number, String, Word, Op, Open, Close, Comma } kind;
    QString text;
    int position;  // 1-based
};

class Parser {
public:
    Parser(const QString& text, const QList<Field>& fields) : m_text(text), m_fields(fields) {}

    bool tokenize() {
        int i = 0;
        const int n = int(m_text.size());
        while (i < n) {
            const QChar c = m_text[i];
            const int at = i + 1;
            if (c.isSpace()) {
                ++i;
            } else if (c == '{') {
                const int close = int(m_text.indexOf('}', i));
                if (close < 0) return fail(at, QCoreApplication::translate("Formula", "A field is not closed with '}'"));
                m_tokens.append({Token::Field, m_text.mid(i + 1, close - i - 1).trimmed(), at});
                i = close + 1;
            } else if (c.isDigit() || (c == '.' && i + 1 < n && m_text[i + 1].isDigit())) {
                int j = i;
                while (j < n && (m_text[j].isDigit() || m_text[j] == '.')) ++j;
                if (j < n && (m_text[j] == 'e' || m_text[j] == 'E')) {
                    int k = j + 1;
                    if (k < n && (m_text[k] == '+' || m_text[k] == '-')) ++k;
                    if (k < n && m_text[k].isDigit()) {
                        j = k;
                        while (j < n && m_text[j].isDigit()) ++j;
                    }
                }
                m_tokens.append({Token::Number, m_text.mid(i, j - i), at});
                i = j;
            } else if (c == '\'' || c == '"') {
                int j = i + 1;
                QString s;
                for (; j < n; ++j) {
                    if (m_text[j] == c) {
                        if (j + 1 < n && m_text[j + 1] == c) {
                            s += c;
                            ++j;
                            continue;
                        }
                        break;
                    }
                    s += m_text[j];
                }
                //: A text in quotes in a selection formula
                if (j >= n) return fail(at, QCoreApplication::translate("Formula", "A text is not closed"));
                m_tokens.append({Token::String, s, at});
                i = j + 1;
            } else if (c.isLetter()) {
                int j = i;
                while (j < n && (m_text[j].isLetterOrNumber() || m_text[j] == '_')) ++j;
                m_tokens.append({Token::Word, m_text.mid(i, j - i).toLower(), at});
                i = j;
            } else if (c == '(') {
                m_tokens.append({Token::Open, "(", at});
                ++i;
            } else if (c == ')') {
                m_tokens.append({Token::Close, ")", at});
                ++i;
            } else if (c == ',') {
                m_tokens.append({Token::Comma, ",", at});
                ++i;
            } else if (c == '<' || c == '>' || c == '=' || c == '-') {
                QString op(c);
                if (i + 1 < n && ((c == '<' && (m_text[i + 1] == '=' || m_text[i + 1] == '>')) ||
                                  (c == '>' && m_text[i + 1] == '=')))
                    op += m_text[i + 1];
                m_tokens.append({Token::Op, op, at});
                i += int(op.size());
            } else {
                return fail(at, QCoreApplication::translate("Formula", "Unexpected character '%1'").arg(c));
            }
        }
        m_tokens.append({Token::End, QString(), int(m_text.size()) + 1});
        return true;
    }

    std::optional<Compiled> parse() {
        if (!tokenize()) return std::nullopt;
        Compiled out;
        if (peek().kind == Token::End) return out;
        Expr where;
        if (!orExpr(&where)) return std::nullopt;
        if (peek().kind != Token::End) {
            //: The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.
            fail(peek().position, QCoreApplication::translate("Formula", "Expected 'and', 'or' or the end of the formula"));
            return std::nullopt;
        }
        out.where = where.sql;
        out.params = m_params;
        return out;
    }

    Error error() const { return m_error; }

private:
    const Token& peek(int ahead = 0) const { return m_tokens[std::min(m_pos + ahead, int(m_tokens.size()) - 1)]; }
    const Token& next() { return m_tokens[std::min(m_pos++, int(m_tokens.size()) - 1)]; }
    bool isWord(const char* w) const { return peek().kind == Token::Word && peek().text == w; }

    bool fail(int position, const QString& message) {
        if (m_error.message.isEmpty()) m_error = {position, message};
        return false;
    }

    // SQLite's parser stack holds about 85 places for a condition; the program keeps well within
    // that, whatever the formula, and says where a formula goes too deep.
    static constexpr int kMostDepth = 60;
    bool chain(const char* word, bool (Parser::*term)(Expr*), Expr* out) {
        const int at = peek().position;
        QList<Expr> terms(1);
        if (!(this->*term)(&terms[0])) return false;
        while (isWord(word)) {
            next();
            terms.append(Expr{});
            if (!(this->*term)(&terms.last())) return false;
        }
        *out = balanced(terms, QString(word).toUpper(), 0, terms.size());
        if (m_depth + out->depth > kMostDepth) return tooDeep(at);
        return true;
    }
    bool tooDeep(int position) {
        //: The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.
        return fail(position, QCoreApplication::translate(
                                  "Formula", "The formula nests 'and', 'or', 'not' and parentheses too deeply to be read"));
    }

    bool orExpr(Expr* out) { return chain("or", &Parser::andExpr, out); }
    bool andExpr(Expr* out) { return chain("and", &Parser::notExpr, out); }

    // Parentheses and 'not' nest; deeper than any formula a person writes is refused before it
    // could exhaust the stack.
    static constexpr int kMostNesting = 30;
    bool enter(const Token& t) {
        if (m_depth >= kMostNesting)
            //: The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.
            return fail(t.position,
                        QCoreApplication::translate("Formula", "The formula nests parentheses and 'not' more than %1 deep")
                            .arg(kMostNesting));
        ++m_depth;
        return true;
    }

    bool notExpr(Expr* out) {
        if (isWord("not")) {
            if (!enter(next())) return false;
            Expr inner;
            const bool ok = notExpr(&inner);
            --m_depth;
            if (!ok) return false;
            *out = {"NOT " + inner.sql, inner.depth + 1};
            return true;
        }
        return primary(out);
    }

    bool primary(Expr* out) {
        if (peek().kind == Token::Open) {
            if (!enter(next())) return false;
            Expr inner;
            const bool ok = orExpr(&inner);
            --m_depth;
            if (!ok) return false;
            if (peek().kind != Token::Close)
                return fail(peek().position, QCoreApplication::translate("Formula", "Expected ')'"));
            next();
            *out = {"(" + inner.sql + ")", inner.depth + 1};
            return true;
        }
        return comparison(out);
    }

    const Field* field(const Token& t) {
        for (const Field& f : m_fields)
            if (f.qualified.compare(t.text, Qt::CaseInsensitive) == 0) return &f;
        return nullptr;
    }

    bool comparison(Expr* out) {
        const Token t = next();
        if (t.kind != Token::Field)
            //: The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.
            return fail(t.position,
                        QCoreApplication::translate("Formula", "Expected a field in braces, such as {ScoreSummary.Average}"));
        const Field* f = field(t);
        if (!f) return fail(t.position, QCoreApplication::translate("Formula", "This report has no field {%1}").arg(t.text));
        const QString column = f->isDate ? "date(" + f->sql + ")" : f->sql;
        if (isWord("in")) {
            next();
            bool parenthesised = false;
            if (peek().kind == Token::Open) {
                parenthesised = true;
                next();
            }
            QVariant low, high;
            if (!value(*f, &low)) return false;
            if (!isWord("to"))
                //: The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.
                return fail(peek().position, QCoreApplication::translate("Formula", "Expected 'to' in the range"));
            next();
            if (!value(*f, &high)) return false;
            if (parenthesised) {
                if (peek().kind != Token::Close)
                    return fail(peek().position, QCoreApplication::translate("Formula", "Expected ')' after the range"));
                next();
            }
            m_params << low << high;
            *out = {"(" + column + " BETWEEN ? AND ?)", 3};
            return true;
        }
        const Token op = next();
        static const QStringList ops{"=", "<>", "<", "<=", ">", ">="};
        if (op.kind != Token::Op || !ops.contains(op.text))
            //: The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.
            return fail(op.position,
                        QCoreApplication::translate("Formula", "Expected a comparison (=, <>, <, <=, >, >=) or 'in'"));
        QVariant v;
        if (!value(*f, &v)) return false;
        m_params << v;
        *out = {column + " " + op.text + " ?", 2};
        return true;
    }

    bool value(const Field& f, QVariant* out) {
        const Token t = next();
        if (t.kind == Token::Op && t.text == "-" && peek().kind == Token::Number) {
            const Token number = next();
            *out = -number.text.toDouble();
            return true;
        }
        if (t.kind == Token::Number) {
            bool ok = false;
            const double v = t.text.toDouble(&ok);
            if (!ok) return fail(t.position, QCoreApplication::translate("Formula", "'%1' is not a number").arg(t.text));
            *out = v;
            return true;
        }
        if (t.kind == Token::String) {
            *out = t.text;
            return true;
        }
        if (t.kind == Token::Word && t.text == "date") {
            if (next().kind != Token::Open)
                //: The words in quotes, Date and the fields in braces are the formula language's own and stay as they are.
                return fail(t.position, QCoreApplication::translate("Formula", "Expected '(' after Date"));
            int parts[3];
            for (int i = 0; i < 3; ++i) {
                bool negative = false;
                if (peek().kind == Token::Op && peek().text == "-") {
                    negative = true;
                    next();
                }
                const Token n = next();
                if (n.kind != Token::Number)
                    //: Date is the formula language's own word and stays as it is.
                    return fail(n.position, QCoreApplication::translate("Formula", "Date takes a year, a month and a day"));
                parts[i] = (negative ? -1 : 1) * n.text.toInt();
                if (i < 2 && next().kind != Token::Comma)
                    //: Date is the formula language's own word and stays as it is.
                    return fail(n.position, QCoreApplication::translate("Formula", "Date takes a year, a month and a day"));
            }
            if (next().kind != Token::Close)
                //: Date is the formula language's own word and stays as it is.
                return fail(t.position, QCoreApplication::translate("Formula", "Expected ')' to close Date"));
            const QDate d(parts[0], parts[1], parts[2]);
            if (!d.isValid()) return fail(t.position, QCoreApplication::translate("Formula", "This date does not exist"));
            if (!f.isDate)
                return fail(t.position, QCoreApplication::translate("Formula", "{%1} holds no dates").arg(f.qualified));
            *out = d.toString("yyyy-MM-dd");
            return true;
        }
        //: Date is the formula language's own word and stays as it is; year, month and day may be translated.
        return fail(t.position,
                    QCoreApplication::translate("Formula", "Expected a number, a text in quotes or Date(year, month, day)"));
    }

    QString m_text;
    const QList<Field>& m_fields;
    QList<Token> m_tokens;
    int m_pos = 0;
    int m_depth = 0;
    QVariantList m_params;
    Error m_error{0, {}};
};

}  // namespace

QString Error::text() const {
    //: A selection formula's error (%1), then where it stands in the formula.
    return QCoreApplication::translate("Formula", "%1 (at character %2)").arg(message).arg(position);
}

std::optional<Compiled> Compile(const QString& formula, const QList<Field>& fields, Error* error) {
    Parser p(formula, fields);
    auto result = p.parse();
    if (!result && error) *error = p.error();
    return result;
}

}  // namespace formula
