#pragma once

#include <QChar>
#include <QStringList>
#include <QStringView>

#include <vector>

// Finds texts among a list ignoring case as the UNICASE collation does (every code point
// case-folded), without making a folded copy of each text. The list must outlive the index.
// One open-addressed table of list positions (with their hashes beside them) holds the first
// position of each text; the others chain from it, so a long list costs no allocation per text.
class FoldedIndex
{
public:
    explicit FoldedIndex(const QStringList &texts)
        : m_texts(texts)
        , m_next(size_t(texts.size()), -1)
    {
        size_t size = 16;
        while (size < size_t(texts.size()) * 2)
            size *= 2;
        m_slots.assign(size, Slot{});
        for (qsizetype i = texts.size() - 1; i >= 0; --i) {
            const QStringView text(texts.at(i));
            const quint32 h = hash(text);
            Slot &slot = m_slots[probe(text, h)];
            if (slot.position >= 0)
                m_next[size_t(i)] = slot.position;
            slot.hash = h;
            slot.position = int(i);
        }
    }

    // The first position of a text equal to `text` ignoring case, -1 when there is none; the
    // others follow through next().
    int find(QStringView text) const { return m_slots[probe(text, hash(text))].position; }
    int next(int position) const { return m_next[size_t(position)]; }
    bool isEmpty() const { return m_texts.isEmpty(); }

private:
    struct Slot
    {
        quint32 hash = 0;
        int position = -1; // -1: empty
    };

    static quint32 hash(QStringView s)
    {
        quint32 h = 2166136261u;
        for (qsizetype i = 0; i < s.size(); ++i) {
            char32_t c = s[i].unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(char16_t(c), s[++i].unicode());
            h = (h ^ QChar::toCaseFolded(c)) * 16777619u;
        }
        return h ^ (h >> 15);
    }

    // The slot holding `text`, or the empty slot where it would go.
    size_t probe(QStringView text, quint32 h) const
    {
        const size_t mask = m_slots.size() - 1;
        for (size_t s = h & mask;; s = (s + 1) & mask) {
            const Slot &slot = m_slots[s];
            if (slot.position < 0
                || (slot.hash == h && QStringView(m_texts.at(slot.position)).compare(text, Qt::CaseInsensitive) == 0))
                return s;
        }
    }

    const QStringList &m_texts;
    std::vector<int> m_next;
    std::vector<Slot> m_slots;
};
