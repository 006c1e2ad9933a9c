// SPDX-License-Identifier: MIT
// kelmo-bench-startup-bare: the floor of the start-up benchmark. A plain Qt main window of the
// game's size with the game's menu bar (same menus, same items) and nothing else, reporting its
// first paint the same way as the game (see shown_signal.h).
#include "shown_signal.h"

// Qt
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

// std
#include <utility>
#include <vector>

namespace {

using Menu = std::pair<const char*, std::vector<const char*>>;

const std::vector<Menu> GameMenus = {
    {"ファイル関連", {"ゲームの保存", "ゲームの展開", "ゲーム指名", "終了"}},
    {"画面", {"初期状態", "キャラクタ", "サウンド", "スイッチ"}},
    {"キャラクタ",
     {"ネコ", "レディ", "ボーイ", "エルザ雪の女王", "サンタクロース", "アナ王女", "トトロ"}},
    {"サウンド",
     {"ミルテちゃんのテーマ", "ノラネコのご飯", "香水瓶のテーマ", "ぽにょの約束",
      "カブトムシの散歩", "雨の日のカタツムリ", "クモの踊り", "ダンゴムシのバンド",
      "イモムシの赤ちゃん", "ぽんぽん", "アリエッティの家", "やかんの船", "黄色いネズミ",
      "ガラスのおうち", "ミルテちゃん"}},
    {"ゲーム編集",
     {"迷路設計", "荷物配置", "人の配置", "サイズ変更", "新規パターン", "格納置場",
      "名前を指定して保存", "終了（自動保存）", "キャンセル"}},
    {"キャラクタツール",
     {"キャラクタ作成", "名前を付けて保存", "上書き保存", "キャンセル", "サイズ変更"}},
};

} // namespace

int main(int argc, char** argv) {
    kelmo::bench::phase("bare: main entered");
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kelmo"));
    QMenuBar* bar = window.menuBar();
    bar->setNativeMenuBar(false);
    for (const Menu& menu : GameMenus) {
        QMenu* entry = bar->addMenu(QString::fromUtf8(menu.first));
        for (const char* item : menu.second)
            entry->addAction(QString::fromUtf8(item));
    }
    window.setCentralWidget(new QWidget(&window));
    window.resize(1280, 980);
    kelmo::bench::signalWhenShown(window, [] {
        kelmo::bench::phase("bare: first paint");
        return false;
    });
    window.show();
    return application.exec();
}
