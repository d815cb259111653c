#pragma once

#include "colors.h"
#include "win_control.h"

#include <functional>
#include <memory>
#include <string>

// A list of rows in columns that holds no text of its own: it asks OnData for the text of a cell
// when the cell comes into sight, so it can list hundreds of thousands of rows. Changes of the
// row count and of the selected row are shown together, about twelve times a second at most, so a
// program that changes them a thousand times a second is not slowed down by the drawing.
class TListView : public TWinControl {
public:
    explicit TListView(TComponent* AOwner);
    ~TListView() override;

    // Appends a column with its caption and width in pixels; the last column takes the room left.
    void AddColumn(const std::string& caption, int width);
    // Takes every column away, for a list whose columns change.
    void ClearColumns();
    int ColumnWidth(int column) const;
    // The text of `column` goes onto as many lines as its width needs, and the rows in sight grow
    // to show it whole; the other columns keep to one line.
    void WrapColumn(int column);

    int ItemCount() const { return item_count_; }
    void SetItemCount(int count);
    // The selected row, or -1. Setting it selects the row and scrolls it into view; the user's
    // moving the selection with the keys changes it too, without OnChoose.
    int ItemIndex() const { return item_index_; }
    void SetItemIndex(int index);
    // Every row's text may have changed: the rows are asked for afresh.
    void InvalidateRows();

    // The text of a cell (row and column from 0).
    std::function<std::string(int row, int column)> OnData;
    // A colour shown as a small square before the text of a cell, or clNone for none.
    std::function<TColor(int row, int column)> OnSwatch;
    // The user chose a row: a click on it, or Enter on the selected row. ItemIndex is that row.
    TNotifyEvent OnChoose;
    // The user moved the selection, by a click or by the keys; ItemIndex is the row now selected.
    TNotifyEvent OnSelect;
    // The user clicked the caption of `column`. The captions answer clicks once the list has
    // shown a sort column with OnColumnClick set.
    std::function<void(int column)> OnColumnClick;
    // Shows beside the caption of `column` the arrow of a list sorted by it, up for ascending; -1
    // shows none.
    void SetSortColumn(int column, bool ascending);

private:
    class ListWindow;
    ListWindow& List() const;
    void Chosen(int row);
    void Selected(int row);

    int item_count_ = 0;
    int item_index_ = -1;
};
