<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Kelmo</name>
    <message>
        <source>編集番号&#x3000;</source>
        <translation>Editing No. </translation>
    </message>
    <message>
        <source>編集中</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>２０１６．８．２４作成</source>
        <translation>Made 2016.8.24</translation>
    </message>
    <message>
        <source>&#x3000;Ｖｅｒ１．２</source>
        <translation>&#x3000;Ｖｅｒ１．２</translation>
    </message>
    <message>
        <source>ｆｏｒ</source>
        <translation>ｆｏｒ</translation>
    </message>
    <message>
        <source>Ｚｅｌｖｏ      ２００５</source>
        <translation>Ｚｅｌｖｏ      ２００５</translation>
    </message>
    <message>
        <source>迷路番号</source>
        <translation>Maze No.</translation>
    </message>
    <message>
        <source>直接入力</source>
        <translation>Type No.</translation>
    </message>
    <message>
        <source>歩数</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>許容歩数</source>
        <translation>Max ±10</translation>
    </message>
    <message>
        <source>無制限</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>現在格納数</source>
        <translation>Stored</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>時間盤</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>現在時刻</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>Elapsed</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Set
start</translation>
    </message>
    <message>
        <source>ファイル関連</source>
        <translation>File</translation>
    </message>
    <message>
        <source>ゲームの保存</source>
        <translation>Save Game</translation>
    </message>
    <message>
        <source>ゲームの展開</source>
        <translation>Load Game</translation>
    </message>
    <message>
        <source>ゲーム指名</source>
        <translation>Open by Name...</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>初期状態</source>
        <translation>Initial State</translation>
    </message>
    <message>
        <source>キャラクタ</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>スイッチ</source>
        <translation>Music On/Off</translation>
    </message>
    <message>
        <source>ネコ</source>
        <translation>Cat</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>Lady</translation>
    </message>
    <message>
        <source>ボーイ</source>
        <translation>Boy</translation>
    </message>
    <message>
        <source>エルザ雪の女王</source>
        <translation>Elsa the Snow Queen</translation>
    </message>
    <message>
        <source>サンタクロース</source>
        <translation>Santa Claus</translation>
    </message>
    <message>
        <source>アナ王女</source>
        <translation>Princess Anna</translation>
    </message>
    <message>
        <source>トトロ</source>
        <translation>Totoro</translation>
    </message>
    <message>
        <source>ミルテちゃんのテーマ</source>
        <translation>Mirte&apos;s Theme</translation>
    </message>
    <message>
        <source>ノラネコのご飯</source>
        <translation>The Stray Cat&apos;s Supper</translation>
    </message>
    <message>
        <source>香水瓶のテーマ</source>
        <translation>Theme of the Perfume Bottle</translation>
    </message>
    <message>
        <source>ぽにょの約束</source>
        <translation>Ponyo&apos;s Promise</translation>
    </message>
    <message>
        <source>カブトムシの散歩</source>
        <translation>The Beetle&apos;s Walk</translation>
    </message>
    <message>
        <source>雨の日のカタツムリ</source>
        <translation>Snail on a Rainy Day</translation>
    </message>
    <message>
        <source>クモの踊り</source>
        <translation>The Spider&apos;s Dance</translation>
    </message>
    <message>
        <source>ダンゴムシのバンド</source>
        <translation>The Pill Bug Band</translation>
    </message>
    <message>
        <source>イモムシの赤ちゃん</source>
        <translation>Baby Caterpillar</translation>
    </message>
    <message>
        <source>ぽんぽん</source>
        <translation>Pom-Pom</translation>
    </message>
    <message>
        <source>アリエッティの家</source>
        <translation>Arrietty&apos;s House</translation>
    </message>
    <message>
        <source>やかんの船</source>
        <translation>The Kettle Boat</translation>
    </message>
    <message>
        <source>黄色いネズミ</source>
        <translation>The Yellow Mouse</translation>
    </message>
    <message>
        <source>ガラスのおうち</source>
        <translation>The Glass House</translation>
    </message>
    <message>
        <source>ミルテちゃん</source>
        <translation>Mirte</translation>
    </message>
    <message>
        <source>ゲーム編集</source>
        <translation>Edit Maze</translation>
    </message>
    <message>
        <source>迷路設計</source>
        <translation>Walls</translation>
    </message>
    <message>
        <source>荷物配置</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>人の配置</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>サイズ変更</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>新規パターン</source>
        <translation>New Maze</translation>
    </message>
    <message>
        <source>格納置場</source>
        <translation>Storage Places</translation>
    </message>
    <message>
        <source>名前を指定して保存</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>終了（自動保存）</source>
        <translation>Finish (Save)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>キャラクタツール</source>
        <translation>Character Tool</translation>
    </message>
    <message>
        <source>キャラクタ作成</source>
        <translation>Create Character</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>ファイルが見つかりません</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>ファイル名の指定が間違っています</source>
        <translation>Path not found</translation>
    </message>
    <message>
        <source>ファイルへのアクセスが拒否されました</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>オープンしたファイルが多すぎます</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>I/O エラー (%1)</source>
        <translation>I/O error (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not a whole number</translation>
    </message>
    <message>
        <source>ファイルが見つかりません: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>ビットマップ ファイルが途中で切れています: %1</source>
        <translation>The bitmap file is cut short: %1</translation>
    </message>
    <message>
        <source>ビットマップ イメージが無効です: %1</source>
        <translation>Not a valid bitmap picture: %1</translation>
    </message>
    <message>
        <source>サウンド ファイルを開けません: %1 (%2)</source>
        <translation>Cannot open the sound file: %1 (%2)</translation>
    </message>
    <message>
        <source>サウンド ファイルを開けません: %1</source>
        <translation>Cannot open the sound file: %1</translation>
    </message>
    <message>
        <source>読み込めません</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>サウンド チャンネルにファイルが開かれていません</source>
        <translation>No sound file is open on the channel</translation>
    </message>
    <message>
        <source>迷路の幅 %1 は大きすぎます (上限 %2)</source>
        <translation>The maze width %1 is too large (at most %2)</translation>
    </message>
    <message>
        <source>迷路の高さ %1 は大きすぎます (上限 %2)</source>
        <translation>The maze height %1 is too large (at most %2)</translation>
    </message>
    <message>
        <source>迷路の大きさ %1 × %2 は大きすぎます (上限 %3)</source>
        <translation>The maze size %1 × %2 is too large (at most %3)</translation>
    </message>
    <message>
        <source>迷路(M.mzf)：ゲーム(G.mzf)</source>
        <translation>Mazes (M.mzf), games (G.mzf)</translation>
    </message>
    <message>
        <source>テキストファイル(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>格納した荷物に印</source>
        <translation>Mark Stored Boxes</translation>
    </message>
    <message>
        <source>壁の外を背景色に</source>
        <translation>Plain Background Outside the Walls</translation>
    </message>
    <message>
        <source>盤面を大きく表示</source>
        <translation>Large Board</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>迷路 %1</source>
        <translation>Maze %1</translation>
    </message>
    <message>
        <source>押した回数 %1</source>
        <translation>Pushes %1</translation>
    </message>
    <message>
        <source>格納 %1 / %2</source>
        <translation>Stored %1 / %2</translation>
    </message>
    <message>
        <source>Enter か N で次の迷路へ</source>
        <translation>Enter or N: next maze</translation>
    </message>
    <message>
        <source>ゲームオーバー 歩数の上限 %1 を超えました</source>
        <translation>Game over: past the step limit of %1</translation>
    </message>
    <message>
        <source>Ctrl+Z で一手戻す・F2 でやり直し</source>
        <translation>Ctrl+Z takes the step back, F2 starts again</translation>
    </message>
    <message>
        <source>原作どおりの表示</source>
        <translation>Classic look (as in 2005)</translation>
    </message>
    <message>
        <source>迷路 %1 を最初の状態に戻します。記録した局面と最大歩数は失われます。よろしいですか？</source>
        <translation>Maze %1 goes back to how the game shipped it. The recorded position and its step limit are lost. Go ahead?</translation>
    </message>
    <message>
        <source>一手戻す</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <source>一手進める</source>
        <translation>Redo move</translation>
    </message>
    <message>
        <source>前の迷路</source>
        <translation>Previous maze</translation>
    </message>
    <message>
        <source>次の迷路</source>
        <translation>Next maze</translation>
    </message>
    <message>
        <source>この迷路を元に戻す</source>
        <translation>Restore this maze</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>効果音の音量</source>
        <translation>Sound effects volume</translation>
    </message>
    <message>
        <source>音楽の音量</source>
        <translation>Music volume</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>画面に合わせる</source>
        <translation>Fit to Screen</translation>
    </message>
    <message>
        <source>未解決のみ</source>
        <translation>Unsolved only</translation>
    </message>
    <message>
        <source>迷路 %1 まで表示</source>
        <translation>Mazes up to %1 shown</translation>
    </message>
    <message>
        <source>選ぶ</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>最善手順を再生</source>
        <translation>Replay best</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>迷路一覧</source>
        <translation>Mazes</translation>
    </message>
    <message>
        <source>未解決</source>
        <translation>Unsolved</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>The file is missing</translation>
    </message>
    <message>
        <source>クリア！ %1</source>
        <translation>Solved! %1</translation>
    </message>
    <message>
        <source>初めての解決です</source>
        <translation>First time solved</translation>
    </message>
    <message>
        <source>新記録！（これまで %1）</source>
        <translation>New best! (was %1)</translation>
    </message>
    <message>
        <source>記録を保存できませんでした</source>
        <translation>The result could not be saved</translation>
    </message>
    <message>
        <source>最高記録 %1</source>
        <translation>Best %1</translation>
    </message>
    <message>
        <source>この先は制限内に解けません</source>
        <translation>Cannot be solved within the limit from here</translation>
    </message>
    <message>
        <source>解けません（行き詰まり）</source>
        <translation>Cannot be solved (dead end)</translation>
    </message>
    <message>
        <source>時間内に答えが見つかりませんでした</source>
        <translation>No answer found in time</translation>
    </message>
    <message>
        <source>ヒントを探しています…</source>
        <translation>Looking for a hint…</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>プレイ フォルダではありません: %1 (data、Bmp、音源 のどれもありません。kelmo-launcher で始めてください)</source>
        <translation>Not a play folder: %1 (it has none of data, Bmp, 音源; start the game with kelmo-launcher)</translation>
    </message>
    <message>
        <source>その他の迷路</source>
        <translation>Other mazes</translation>
    </message>
    <message>
        <source>貼り付け %1</source>
        <translation>Pasted %1</translation>
    </message>
    <message>
        <source>すべての迷路（%1）</source>
        <translation>All mazes (%1)</translation>
    </message>
    <message>
        <source>この荷物はもう動かせません — Ctrl+Z で戻せます</source>
        <translation>This box can no longer be moved — Ctrl+Z takes the push back</translation>
    </message>
    <message>
        <source>解けますが、残りの歩数では足りません</source>
        <translation>Solvable, but not in the steps left</translation>
    </message>
    <message>
        <source>もう解けません</source>
        <translation>No longer solvable</translation>
    </message>
    <message>
        <source>調べています…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>分かりません</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>行き止まりの床を薄く</source>
        <translation>Shade Dead-End Floor</translation>
    </message>
    <message>
        <source>動かせない荷物に印</source>
        <translation>Mark Boxes That Can No Longer Move</translation>
    </message>
    <message>
        <source>解けるかどうかのランプ</source>
        <translation>Solvability Light</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>迷路集(*.txt *.sok *.xsb)</source>
        <translation>Level files (*.txt *.sok *.xsb)</translation>
    </message>
    <message>
        <source>すべてのファイル(*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>ほか %1 個</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>迷路集が見つかりません：%1</source>
        <translation>Level file not found: %1</translation>
    </message>
    <message>
        <source>クリップボードに迷路の文字がありません</source>
        <translation>The clipboard holds no maze text</translation>
    </message>
    <message>
        <source>貼り付ける文字が大きすぎます（%1 バイト、上限 %2）</source>
        <translation>The text to paste is too large (%1 bytes, at most %2)</translation>
    </message>
    <message>
        <source>クリップボード</source>
        <translation>the clipboard</translation>
    </message>
    <message>
        <source>迷路を貼り付け</source>
        <translation>Paste mazes</translation>
    </message>
    <message>
        <source>遊べる迷路がありませんでした</source>
        <translation>No playable maze was found</translation>
    </message>
    <message>
        <source>飛ばした迷路：</source>
        <translation>Skipped:</translation>
    </message>
    <message>
        <source>迷路集を開く…</source>
        <translation>Open level file…</translation>
    </message>
    <message>
        <source>迷路集として保存…</source>
        <translation>Save mazes as level file…</translation>
    </message>
    <message>
        <source>%1 は既にあります。置き換えますか？</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>迷路 %1-%2</source>
        <translation>Mazes %1-%2</translation>
    </message>
    <message>
        <source>迷路をコピー</source>
        <translation>Copy maze</translation>
    </message>
    <message>
        <source>解答をコピー</source>
        <translation>Copy solution</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>荷物をすべて格納場所まで押して運べばクリアです。
・矢印キー（テンキーの 4 8 6 2 も）で人が歩きます。荷物は押せますが、引けません。
・許容歩数を超えて歩くとゲームオーバーです。
・Ctrl+Z で一手戻し、Ctrl+Y で一手進めます。
・盤面をクリックするとそこまで歩き、荷物をドラッグすると押して運びます。
・H でヒント、F3 で迷路一覧、F2 でやり直しです。
キーを押すかクリックすると閉じます。「オプション」の「遊び方」でまた見られます。</source>
        <translation>Push every box onto a storage place to clear the maze.
• The arrow keys (or the keypad&apos;s 4 8 6 2) walk the man. He pushes boxes but cannot pull them.
• Walking more steps than allowed ends the game.
• Ctrl+Z takes a move back, Ctrl+Y makes it again.
• Click the board to walk there; drag a box to push it.
• H gives a hint, F3 lists the mazes, F2 starts again.
Any key or click closes this. &quot;How to play&quot; in &quot;Options&quot; shows it again.</translation>
    </message>
    <message>
        <source>壁</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>荷物</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>人</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>床</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>解けません</source>
        <translation>Not solvable</translation>
    </message>
    <message>
        <source>10 秒では解が見つかりませんでした</source>
        <translation>No solution found in 10 seconds</translation>
    </message>
    <message>
        <source>保存した迷路を解いています…（10 秒まで）</source>
        <translation>Solving the saved maze… (up to 10 seconds)</translation>
    </message>
    <message>
        <source>道具：%1</source>
        <translation>Tool: %1</translation>
    </message>
    <message>
        <source>右ボタン：床に戻す&#x3000;Ctrl+Z / Ctrl+Y：戻す / やり直す</source>
        <translation>Right button: floor   Ctrl+Z / Ctrl+Y: undo / redo</translation>
    </message>
    <message>
        <source>試しに遊んでいます（Esc で編集に戻る）</source>
        <translation>Trying the maze (Esc returns to editing)</translation>
    </message>
    <message>
        <source>試しに遊んだ迷路が解けました</source>
        <translation>The maze you tried was solved</translation>
    </message>
    <message>
        <source>試しに遊んだ迷路は歩数の上限を超えました</source>
        <translation>The maze you tried went over its step limit</translation>
    </message>
    <message>
        <source>%1 列 %2 行</source>
        <translation>column %1, row %2</translation>
    </message>
    <message>
        <source>人がいません</source>
        <translation>There is no man</translation>
    </message>
    <message>
        <source>人が二人以上います（%1）</source>
        <translation>More than one man (%1)</translation>
    </message>
    <message>
        <source>荷物がありません</source>
        <translation>There is no box</translation>
    </message>
    <message>
        <source>人の届かない荷物があります（%1）</source>
        <translation>A box the man cannot reach (%1)</translation>
    </message>
    <message>
        <source>人の届かない格納置場があります（%1）</source>
        <translation>A storage place the man cannot reach (%1)</translation>
    </message>
    <message>
        <source>この迷路には問題があります：</source>
        <translation>This maze has problems:</translation>
    </message>
    <message>
        <source>このまま保存しますか？（「いいえ」で編集に戻ります）</source>
        <translation>Save it anyway? (No goes back to editing.)</translation>
    </message>
    <message>
        <source>試しに遊ぶ</source>
        <translation>Try It</translation>
    </message>
    <message numerus="yes">
        <source>%1&#x3000;%2
%3×%4・箱 %n・上限 %5</source>
        <translation>
            <numerusform>%1  %2
%3×%4 · %n box · limit %5</numerusform>
            <numerusform>%1  %2
%3×%4 · %n boxes · limit %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1&#x3000;%2×%3
箱 %n・上限 %4</source>
        <translation>
            <numerusform>%1  %2×%3
%n box · limit %4</numerusform>
            <numerusform>%1  %2×%3
%n boxes · limit %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>残り %n 歩</source>
        <translation>
            <numerusform>%n step left</numerusform>
            <numerusform>%n steps left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>解けます：最短 %n 歩（上限 %1 歩）</source>
        <translation>
            <numerusform>Solvable: fewest %n step (step limit %1)</numerusform>
            <numerusform>Solvable: fewest %n steps (step limit %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>解けます：%n 歩の解（最短かは未確認）</source>
        <translation>
            <numerusform>Solvable: a solution of %n step (perhaps not the fewest)</numerusform>
            <numerusform>Solvable: a solution of %n steps (perhaps not the fewest)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>荷物 %n 個に%1です</source>
        <translation>
            <numerusform>%n box but %1</numerusform>
            <numerusform>%n boxes but %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>格納置場が %n か所</source>
        <translation>
            <numerusform>%n storage place</numerusform>
            <numerusform>%n storage places</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>残り %n 歩で解けます</source>
        <translation>
            <numerusform>Solvable in %n more step</numerusform>
            <numerusform>Solvable in %n more steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>制限内に解ける手順は見つかりません（見つかった手順は %n 歩）</source>
        <translation>
            <numerusform>No solution within the limit found (the one found takes %n step)</numerusform>
            <numerusform>No solution within the limit found (the one found takes %n steps)</numerusform>
        </translation>
    </message>
    <message>
        <source>クリックするとゲームを終了します</source>
        <translation>Click to quit the game</translation>
    </message>
    <message>
        <source>ゲームの題字</source>
        <translation>The game&apos;s title</translation>
    </message>
    <message>
        <source>いまの絵柄の絵です。クリックするとこの迷路をやり直します</source>
        <translation>The current theme&apos;s picture. Click it to start this maze again</translation>
    </message>
    <message>
        <source>遊んでいる迷路と、その歩数・許容歩数・格納数</source>
        <translation>The maze in play, its steps, its step limit and its stored boxes</translation>
    </message>
    <message>
        <source>遊んでいる迷路の番号です。番号を入力するとその迷路を始めます</source>
        <translation>Number of the maze in play. Type a number to start that maze</translation>
    </message>
    <message>
        <source>前の迷路・次の迷路を始めます</source>
        <translation>Starts the previous or the next maze</translation>
    </message>
    <message>
        <source>迷路の数</source>
        <translation>How many mazes there are</translation>
    </message>
    <message>
        <source>上の欄に迷路の番号を入力できます</source>
        <translation>A maze number can be typed in the box above</translation>
    </message>
    <message>
        <source>この迷路で歩いた歩数</source>
        <translation>Steps walked in this maze</translation>
    </message>
    <message>
        <source>許容歩数：これを超えて歩くとゲームオーバーです</source>
        <translation>Step limit: walking more steps than this loses the game</translation>
    </message>
    <message>
        <source>許容歩数：これを超えて歩くとゲームオーバーです。入力して変えると迷路のファイルに保存されます</source>
        <translation>Step limit: walking more steps than this loses the game. A number typed here is saved in the maze&apos;s file</translation>
    </message>
    <message>
        <source>許容歩数を 10 歩ずつ増やし減らしします。迷路のファイルに保存されます</source>
        <translation>Raises or lowers the step limit by 10, saved in the maze&apos;s file</translation>
    </message>
    <message>
        <source>このゲームに限り歩数の制限をなくします</source>
        <translation>Lifts the step limit for this game only</translation>
    </message>
    <message>
        <source>格納置場に載っている荷物の数</source>
        <translation>Boxes now on storage places</translation>
    </message>
    <message>
        <source>この迷路を開始位置からやり直します</source>
        <translation>Starts this maze again from its start</translation>
    </message>
    <message>
        <source>この位置を迷路の開始位置として保存します</source>
        <translation>Saves this position as the maze&apos;s start</translation>
    </message>
    <message>
        <source>いまの時刻と、この迷路を始めてからの時間</source>
        <translation>The time of day, and the time spent on this maze</translation>
    </message>
    <message>
        <source>いまの時刻</source>
        <translation>The time of day</translation>
    </message>
    <message>
        <source>この迷路を始めてからの時間</source>
        <translation>Time spent on this maze so far</translation>
    </message>
    <message>
        <source>ゲームを終了します</source>
        <translation>Quits the game</translation>
    </message>
    <message>
        <source>この項目は何もしません</source>
        <translation>This item does nothing</translation>
    </message>
    <message>
        <source>途中のゲームをファイルに保存します</source>
        <translation>Saves the game in progress to a file</translation>
    </message>
    <message>
        <source>保存したゲームをファイルから読み込みます</source>
        <translation>Loads a saved game from a file</translation>
    </message>
    <message>
        <source>ファイルを選んでその迷路を始めます</source>
        <translation>Starts the maze in a file you choose</translation>
    </message>
    <message>
        <source>次の絵柄に切り替えます</source>
        <translation>Switches to the next theme</translation>
    </message>
    <message>
        <source>次の曲に切り替えて流します</source>
        <translation>Plays the next tune</translation>
    </message>
    <message>
        <source>音楽を止めたり流したりします</source>
        <translation>Turns the music off or on</translation>
    </message>
    <message>
        <source>迷路を編集します：クリックで壁を置きます</source>
        <translation>Edits the maze: a click places a wall</translation>
    </message>
    <message>
        <source>迷路を編集します：クリックで荷物を置きます</source>
        <translation>Edits the maze: a click places a box</translation>
    </message>
    <message>
        <source>迷路を編集します：クリックで人を置きます</source>
        <translation>Edits the maze: a click places the man</translation>
    </message>
    <message>
        <source>迷路を編集します：クリックで迷路の大きさを決めます</source>
        <translation>Edits the maze: a click sets the maze&apos;s size</translation>
    </message>
    <message>
        <source>空の新しい迷路を作ります</source>
        <translation>Starts a new, empty maze</translation>
    </message>
    <message>
        <source>迷路を編集します：クリックで格納置場を置きます</source>
        <translation>Edits the maze: a click places a storage place</translation>
    </message>
    <message>
        <source>編集した迷路をファイル名を指定して保存します</source>
        <translation>Saves the edited maze under a file name you choose</translation>
    </message>
    <message>
        <source>編集した迷路を保存して編集を終えます</source>
        <translation>Saves the edited maze and ends editing</translation>
    </message>
    <message>
        <source>編集をやめて迷路を読み込み直します</source>
        <translation>Ends editing and loads the maze again from its file</translation>
    </message>
    <message>
        <source>キャラクタの升目を盤面に描きます</source>
        <translation>Draws the character grid on the board</translation>
    </message>
    <message>
        <source>迷路の編集中なら、クリックでの編集を止めます（保存はしません）</source>
        <translation>While a maze is being edited, stops editing by clicks (nothing is saved)</translation>
    </message>
    <message>
        <source>クリックでの編集を止めます</source>
        <translation>Stops editing by clicks</translation>
    </message>
    <message>
        <source>クリックでの迷路の編集を再び始めます</source>
        <translation>Resumes editing the maze by clicks</translation>
    </message>
    <message>
        <source>ウィンドウを大きく表示します</source>
        <translation>Shows the window larger</translation>
    </message>
    <message>
        <source>ウィンドウを小さく表示します</source>
        <translation>Shows the window smaller</translation>
    </message>
    <message>
        <source>ウィンドウを画面に収まる大きさにします</source>
        <translation>Sizes the window to fit the screen</translation>
    </message>
    <message>
        <source>画面全体に表示します。もう一度選ぶと元に戻ります</source>
        <translation>Fills the whole screen; choose it again to go back</translation>
    </message>
    <message>
        <source>格納置場に載った荷物に印を付けます</source>
        <translation>Marks boxes that stand on storage places</translation>
    </message>
    <message>
        <source>迷路の壁の外を床でなく背景色で描きます</source>
        <translation>Draws outside the walls in the background colour, not as floor</translation>
    </message>
    <message>
        <source>盤面を拡大してウィンドウいっぱいに表示します</source>
        <translation>Magnifies the board to fill the window</translation>
    </message>
    <message>
        <source>荷物を押し込むと二度と動かせなくなる床を薄く描きます</source>
        <translation>Shades floor where a pushed box could never move again</translation>
    </message>
    <message>
        <source>もう動かせない荷物に印を付けます</source>
        <translation>Marks boxes that can no longer be moved</translation>
    </message>
    <message>
        <source>この迷路がまだ解けるかどうかをランプで知らせます</source>
        <translation>A light shows whether this maze can still be solved</translation>
    </message>
    <message>
        <source>追加の表示と手助けをすべて切り、2005 年のとおりに遊びます</source>
        <translation>Turns every addition off and plays the game as it was in 2005</translation>
    </message>
    <message>
        <source>最後の一手を取り消します</source>
        <translation>Takes the last move back</translation>
    </message>
    <message>
        <source>取り消した一手をもう一度指します</source>
        <translation>Makes the move taken back again</translation>
    </message>
    <message>
        <source>解くための次の一手を示します</source>
        <translation>Shows a next move towards the solution</translation>
    </message>
    <message>
        <source>編集中の迷路を試しに遊びます</source>
        <translation>Plays the maze being edited, to try it</translation>
    </message>
    <message>
        <source>迷路の一覧から選んで始めます</source>
        <translation>Starts a maze chosen from the list</translation>
    </message>
    <message>
        <source>前の迷路を始めます</source>
        <translation>Starts the previous maze</translation>
    </message>
    <message>
        <source>次の迷路を始めます</source>
        <translation>Starts the next maze</translation>
    </message>
    <message>
        <source>この迷路を記録や許容歩数を変える前の最初の状態に戻します</source>
        <translation>Puts this maze back as it was before any start or step limit was saved</translation>
    </message>
    <message>
        <source>迷路集のファイルから迷路を取り込みます</source>
        <translation>Imports mazes from a level file</translation>
    </message>
    <message>
        <source>迷路を迷路集のファイルに書き出します</source>
        <translation>Writes the mazes to a level file</translation>
    </message>
    <message>
        <source>クリップボードの迷路を取り込みます</source>
        <translation>Imports mazes from the clipboard</translation>
    </message>
    <message>
        <source>この迷路を文字でクリップボードにコピーします</source>
        <translation>Copies this maze as text to the clipboard</translation>
    </message>
    <message>
        <source>この迷路の最善手順をクリップボードにコピーします</source>
        <translation>Copies this maze&apos;s best solution to the clipboard</translation>
    </message>
    <message>
        <source>表示を日本語にします</source>
        <translation>Shows the game in Japanese</translation>
    </message>
    <message>
        <source>表示を英語にします</source>
        <translation>Shows the game in English</translation>
    </message>
    <message>
        <source>遊び方の説明を表示します</source>
        <translation>Shows how to play</translation>
    </message>
    <message>
        <source>この絵柄に切り替えます</source>
        <translation>Switches to this theme</translation>
    </message>
    <message>
        <source>この曲を流します</source>
        <translation>Plays this tune</translation>
    </message>
    <message numerus="yes">
        <source>迷路 %n 個（%1 番から %2 番）を保存しました：%3</source>
        <translation>
            <numerusform>Saved %n maze (%1 to %2): %3</numerusform>
            <numerusform>Saved %n mazes (%1 to %2): %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>迷路 %n 個を %1 番から取り込みました</source>
        <translation>
            <numerusform>%n maze imported from number %1 on</numerusform>
            <numerusform>%n mazes imported from number %1 on</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>残り %n 歩以内で解けます</source>
        <translation>
            <numerusform>Solvable within %n more step</numerusform>
            <numerusform>Solvable within %n more steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n歩</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>・</source>
        <translation> · </translation>
    </message>
    <message numerus="yes">
        <source>%n押し</source>
        <translation>
            <numerusform>%n push</numerusform>
            <numerusform>%n pushes</numerusform>
        </translation>
    </message>
    <message>
        <source>迷路 %1 の最善手順（%2）を再生中
キーかクリックで終了</source>
        <translation>Replaying the best solution of maze %1 (%2)
A key or a click ends it</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>of</translation>
    </message>
    <message>
        <source>効果音の大きさを選びます</source>
        <translation>Chooses how loud the sound effects are</translation>
    </message>
    <message>
        <source>音楽の大きさを選びます</source>
        <translation>Chooses how loud the music is</translation>
    </message>
    <message>
        <source>この音量にします</source>
        <translation>Sets this volume</translation>
    </message>
</context>
</TS>
