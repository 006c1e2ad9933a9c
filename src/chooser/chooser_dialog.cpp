// SPDX-License-Identifier: MIT
#include "chooser/chooser_dialog.h"

// own
#include "core/maze_range.h"
#include "platform/translation.h"

// Qt
#include <QHBoxLayout>
#include <QVBoxLayout>

// std
#include <algorithm>

namespace kelmo {

// Shows the mazes of the chosen group, and hides the rows of solved mazes while "未解決のみ" is
// ticked; rows not read yet stay until they are.
class ChooserDialog::MazeFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setUnsolvedOnly(bool on) {
        unsolvedOnly_ = on;
        invalidateFilter();
    }
    void setRange(int from, int to) {
        from_ = from;
        to_ = to;
        invalidateFilter();
    }

protected:
    // The row is the source model's, so row + 1 is the maze number whatever else is hidden. With
    // the range 5..8, row 3 is maze 4 and is refused, while row 4 is maze 5 and goes on to the
    // solved test. An unread row answers false for SolvedRole, so it passes, and the proxy tests
    // it again when the model reports its data changed.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const int number = row + 1;
        if (to_ > 0 && (number < from_ || number > to_)) return false;
        if (!unsolvedOnly_) return true;
        return !sourceModel()->index(row, 0, parent).data(MazeListModel::SolvedRole).toBool();
    }

private:
    bool unsolvedOnly_ = false;
    int from_ = 0, to_ = 0; // 0, 0: every maze
};

namespace {

// How the group box names a group: its tier or file and its date, or the paste it came from.
QString groupCaption(const MazeGroup& group) {
    // Needs a group with at least one number, as front and back are taken unchecked. Numbers
    // running from 3 to 9 give "3–9".
    const QString range =
        group.numbers.size() == 1
            ? QString::number(group.numbers.front())
            : QStringLiteral("%1–%2").arg(group.numbers.front()).arg(group.numbers.back());
    QString name;
    if (group.source.empty() && group.date.empty())
        name = Translated(QT_TRANSLATE_NOOP("Kelmo", "その他の迷路"));
    else if (group.source.empty())
        name = Translated(QT_TRANSLATE_NOOP("Kelmo", "貼り付け %1"))
                   .arg(QString::fromStdString(group.date));
    else
        name = QString::fromStdString(group.date.empty() ? group.source
                                                         : group.source + " " + group.date);
    // One arg call fills both places, so a percent sign and digit inside a source name are not
    // taken for a placeholder.
    return Translated(QT_TRANSLATE_NOOP("Kelmo", "%1（%2）")).arg(name, range);
}

} // namespace

ChooserDialog::ChooserDialog(MazeCatalogue& catalogue, QWidget* parent)
    : QDialog(parent), model_(catalogue, this), filter_(new MazeFilter(this)),
      list_(new QListView(this)),
      unsolvedOnly_(new QCheckBox(Translated(QT_TRANSLATE_NOOP("Kelmo", "未解決のみ")), this)),
      group_(new QComboBox(this)),
      countNote_(new QLabel(
          Translated(QT_TRANSLATE_NOOP("Kelmo", "迷路 %1 まで表示")).arg(MostMazes), this)),
      choose_(new QPushButton(Translated(QT_TRANSLATE_NOOP("Kelmo", "選ぶ")), this)),
      replay_(new QPushButton(Translated(QT_TRANSLATE_NOOP("Kelmo", "最善手順を再生")), this)),
      close_(new QPushButton(Translated(QT_TRANSLATE_NOOP("Kelmo", "閉じる")), this)) {
    setObjectName(QStringLiteral("MazeChooser"));
    setWindowTitle(Translated(QT_TRANSLATE_NOOP("Kelmo", "迷路一覧")));
    setWindowModality(Qt::WindowModal);
    resize(900, 640);

    filter_->setSourceModel(&model_);
    // setModel gives the list a new selection model, so the currentChanged connection further down
    // must come after this line.
    list_->setModel(filter_);
    list_->setViewMode(QListView::IconMode);
    list_->setMovement(QListView::Static);
    list_->setResizeMode(QListView::Adjust);
    list_->setWrapping(true);
    // One size for every card, so that the view never asks a row it does not show.
    list_->setUniformItemSizes(true);
    list_->setIconSize(ThumbnailSize);
    // A grid step is 170 by 180, a little more than the 166 by 170 the model hints for a card.
    list_->setGridSize(QSize(ThumbnailSize.width() + 20, ThumbnailSize.height() + 70));
    list_->setSpacing(4);
    list_->setWordWrap(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    for (QPushButton* button : {choose_, replay_, close_}) {
        // Enter belongs to the list: it chooses the selected maze.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(unsolvedOnly_);
    buttons->addWidget(countNote_);
    buttons->addStretch();
    buttons->addWidget(replay_);
    buttons->addWidget(choose_);
    buttons->addWidget(close_);
    group_->setObjectName(QStringLiteral("MazeGroups"));
    group_->setFocusPolicy(Qt::ClickFocus); // the keys stay with the list
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group_);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    // The lambdas read onChoose and onReplay when they fire, so the owner may assign both after
    // construction.
    connect(list_, &QAbstractItemView::activated, this, [this] { finish(onChoose); });
    connect(choose_, &QPushButton::clicked, this, [this] { finish(onChoose); });
    connect(replay_, &QPushButton::clicked, this, [this] { finish(onReplay); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(unsolvedOnly_, &QCheckBox::toggled, this, [this](bool on) {
        // Taken before the filter changes, because hiding the current row would lose its number.
        const int kept = selectedNumber();
        filter_->setUnsolvedOnly(on);
        select(kept);
    });
    // activated fires for the user's own choice and not for setCurrentIndex, so showGroup can move
    // the box without coming back here. Entry 0 is every maze; entry 3 is groups_[2].
    connect(group_, &QComboBox::activated, this, [this](int index) {
        const bool every = index <= 0 || index > int(groups_.size());
        if (every)
            showGroup(0, 0);
        else
            showGroup(groups_[index - 1].numbers.front(), groups_[index - 1].numbers.back());
    });
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { updateButtons(); });
    // Whether a maze is solved is known only once its file is read, so the replay button is set
    // again as batches arrive.
    connect(&model_, &QAbstractItemModel::dataChanged, this, [this] { updateButtons(); });
}

// The order matters: reset reads the titles that fillGroups needs, fillGroups lifts the range left
// by an earlier group, and only then can select find the row of any listed maze. The unsolved tick
// is kept from the last opening.
void ChooserDialog::open(const GameState& paths, int count, const ProgressBook& book,
                         const ThumbnailLook& look, int current) {
    model_.reset(paths, std::clamp(count, 0, MostMazes), book, look);
    countNote_->setVisible(count > MostMazes);
    fillGroups(std::clamp(count, 0, MostMazes));
    select(current);
    updateButtons();
    show();
    raise();
    activateWindow();
    list_->setFocus();
}

// Fills groups_ and the box together, so that entry i + 1 of the box stays groups_[i]. The range
// goes back to 0, 0 to agree with the first entry, which the refilled box shows.
void ChooserDialog::fillGroups(int count) {
    groups_ = model_.titles().groups(count);
    group_->clear();
    group_->addItem(Translated(QT_TRANSLATE_NOOP("Kelmo", "すべての迷路（%1）")).arg(count));
    for (const MazeGroup& group : groups_)
        group_->addItem(groupCaption(group));
    group_->setVisible(groups_.size() > 1);
    filter_->setRange(0, 0);
}

// Keeps the selected maze if the new range still shows it. A range whose start matches no group
// filters the list but leaves the box as it was.
void ChooserDialog::showGroup(int from, int to) {
    const int kept = selectedNumber();
    filter_->setRange(from, to);
    if (to == 0) {
        group_->setCurrentIndex(0);
    } else {
        for (std::size_t i = 0; i < groups_.size(); ++i)
            if (groups_[i].numbers.front() == from) group_->setCurrentIndex(int(i) + 1);
    }
    select(kept);
}

// The index is the filter's, so the number is asked for by role and not counted from the row: with
// 5..8 shown and nothing else hidden, the first row gives 5.
int ChooserDialog::selectedNumber() const {
    const QModelIndex current = list_->currentIndex();
    return current.isValid() ? current.data(MazeListModel::NumberRole).toInt() : 0;
}

// A maze that is hidden or out of range, 0 included, maps to an invalid index, and the first
// visible row is taken instead. If the filter leaves no rows, the current index is cleared.
void ChooserDialog::select(int number) {
    QModelIndex at = filter_->mapFromSource(model_.index(number - 1));
    if (!at.isValid()) at = filter_->index(0, 0);
    list_->setCurrentIndex(at);
    if (at.isValid()) list_->scrollTo(at);
}

void ChooserDialog::updateButtons() {
    const int number = selectedNumber();
    choose_->setEnabled(number > 0);
    // The model's rows are not filtered, so number - 1 is the right row here. An unread maze has
    // no progress, which keeps replay off.
    const MazeProgress* p = number > 0 ? model_.progress(number - 1) : nullptr;
    replay_->setEnabled(p && p->solved);
}

void ChooserDialog::finish(const std::function<void(int)>& then) {
    // Read before accept, so the callback gets the maze that was selected when the user acted.
    // With no selection the window stays open.
    const int number = selectedNumber();
    if (number <= 0) return;
    accept();
    if (then) then(number);
}

} // namespace kelmo
