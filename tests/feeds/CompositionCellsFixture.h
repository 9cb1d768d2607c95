#pragma once

#include "feeds/CompositionCells.h"
#include "feeds/CompositionLayouts.h"

#include <string>
#include <vector>

namespace kestrav::testing {

// The composition grid as a table of texts, filled from a feed as the window fills its grid.
class TextCells : public feeds::CompositionCells {
  public:
    explicit TextCells(const FeedRecord& feed) {
        for (const feeds::CompositionRow& row : feeds::compositionLayoutFor(feed.Category)) {
            m_labels.emplace_back(row.label);
            m_values.push_back(feeds::compositionCellText(feed, row));
        }
    }
    int rows() const override { return static_cast<int>(m_values.size()); }
    std::string label(int row) const override { return inside(row) ? m_labels[index(row)] : std::string(); }
    std::string value(int row) const override { return inside(row) ? m_values[index(row)] : std::string(); }
    void setValue(int row, const std::string& text) override {
        if (inside(row)) m_values[index(row)] = text;
    }

    // The value of the row labelled `label`.
    std::string operator[](const std::string& label) const {
        for (std::size_t r = 0; r < m_labels.size(); ++r)
            if (m_labels[r] == label) return m_values[r];
        return "<no row>";
    }
    int rowOf(const std::string& label) const {
        for (std::size_t r = 0; r < m_labels.size(); ++r)
            if (m_labels[r] == label) return static_cast<int>(r);
        return -1;
    }
    // Types `text` into the row labelled `label` as an accepted edit would leave it.
    int set(const std::string& label, const std::string& text) {
        const int row = rowOf(label);
        setValue(row, text);
        return row;
    }

  private:
    bool inside(int row) const { return row >= 0 && row < rows(); }
    static std::size_t index(int row) { return static_cast<std::size_t>(row); }
    std::vector<std::string> m_labels;
    std::vector<std::string> m_values;
};

// Collects the messages of the edit rules.
struct CollectedMessages {
    std::vector<feeds::EditMessage> shown;
    feeds::ShowEditMessage sink() {
        return [this](const feeds::EditMessage& m) { shown.push_back(m); };
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> t;
        for (const auto& m : shown)
            t.push_back(m.title);
        return t;
    }
};

} // namespace kestrav::testing
