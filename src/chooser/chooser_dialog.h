// SPDX-License-Identifier: MIT
#pragma once
// The maze chooser "迷路一覧": every maze as a thumbnail with its number, title, size, boxes,
// limit and the player's best. Arrow keys, Page Up/Down, Home and End move through it; Enter or a
// double click chooses; the group box shows the mazes of one shipped tier, imported file or paste;
// "未解決のみ" hides the solved mazes; "最善手順を再生" replays the best solution of a solved
// maze. The window stays above the game and keeps it from input while open.

// own
#include "chooser/maze_list_model.h"

// Qt
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSortFilterProxyModel>

// std
#include <functional>

namespace kelmo {

class ChooserDialog : public QDialog {
public:
    ChooserDialog(MazeCatalogue& catalogue, QWidget* parent);

    // Lists the mazes and shows the window with maze `current` selected. A count beyond the
    // maze selector's range (a damaged settings file) lists the mazes the selector can reach,
    // and says so.
    void open(const GameState& paths, int count, const ProgressBook& book,
              const ThumbnailLook& look, int current);

    // The number of the maze chosen, and of a maze whose best solution is to be replayed; the
    // window has closed when they run.
    std::function<void(int number)> onChoose;
    std::function<void(int number)> onReplay;

    QListView* list() const { return list_; }
    QCheckBox* unsolvedOnly() const { return unsolvedOnly_; }
    QComboBox* groupBox() const { return group_; }
    // Shows only the mazes from..to, or every maze for 0, 0.
    void showGroup(int from, int to);
    // The groups the group box offers, after "every maze", in its order.
    const std::vector<MazeGroup>& groups() const { return groups_; }
    QLabel* countNote() const { return countNote_; }
    QPushButton* chooseButton() const { return choose_; }
    QPushButton* replayButton() const { return replay_; }
    MazeListModel& model() { return model_; }

    // The maze number of the selected row, or 0.
    int selectedNumber() const;

private:
    class MazeFilter;
    void fillGroups(int count);
    void select(int number);
    void updateButtons();
    void finish(const std::function<void(int)>& then);

    MazeListModel model_;
    MazeFilter* filter_;
    std::vector<MazeGroup> groups_;
    QListView* list_;
    QCheckBox* unsolvedOnly_;
    QComboBox* group_;
    QLabel* countNote_;
    QPushButton* choose_;
    QPushButton* replay_;
    QPushButton* close_;
};

} // namespace kelmo
