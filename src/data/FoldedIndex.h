#pragma once

#include <QChar>
#include <QStringList>
#include <QStringView>

#include <unordered_map>
#include <vector>

// Finds texts among a list ignoring case as the UNICASE collation does (every code point
// case-folded), without making a folded copy of each text. The list must outlive the index.
class FoldedIndex
{
public:
    explicit FoldedIndex(const QStringList &texts)
        : m_texts(texts)
        , m_next(size_t(texts.size()), -1)
    {
        m_first.reserve(size_t(texts.size()));
        for (qsizetype i = texts.size() - 1; i >= 0; --i) {
            auto [it, added] = m_first.try_emplace(QStringView(texts.at(i)), int(i));
            if (!added) {
                m_next[size_t(i)] = it->second;
                it->second = int(i);
            }
        }
    }

    // The first position of a text equal to `text` ignoring case, -1 when there is none; the
    // others follow through next().
    int find(QStringView text) const
    {
        const auto it = m_first.find(text);
        return it == m_first.end() ? -1 : it->second;
    }
    int next(int position) const { return m_next[size_t(position)]; }
    bool isEmpty() const { return m_texts.isEmpty(); }

private:
    struct Hash
    {
        size_t operator()(QStringView s) const noexcept
        {
            size_t h = 14695981039346656037ull;
            for (qsizetype i = 0; i < s.size(); ++i) {
                char32_t c = s[i].unicode();
                if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate())
                    c = QChar::surrogateToUcs4(char16_t(c), s[++i].unicode());
                h = (h ^ QChar::toCaseFolded(c)) * 1099511628211ull;
            }
            return h;
        }
    };
    struct Equal
    {
        bool operator()(QStringView a, QStringView b) const noexcept
        {
            return a.compare(b, Qt::CaseInsensitive) == 0;
        }
    };

    const QStringList &m_texts;
    std::unordered_map<QStringView, int, Hash, Equal> m_first;
    std::vector<int> m_next;
};
