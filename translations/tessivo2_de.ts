<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>CompletionBox</name>
    <message>
        <source>Well done!</source>
        <extracomment>The caption of the box shown when the picture is whole again.</extracomment>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Puzzle completed!</source>
        <translation>Puzzle gelöst!</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>The time the game took, as minutes:seconds.</extracomment>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The moves the game took.</extracomment>
        <translation>Züge: %1</translation>
    </message>
</context>
<context>
    <name>Deals</name>
    <message>
        <source>A deal code has no &quot;%1&quot; (character %2): it is made of the digits 2 to 9 and the letters A to Z without I, L and O.</source>
        <extracomment>%1 is the character typed, %2 its place in the text (1 for the first).</extracomment>
        <translation>Ein Spielcode enthält kein „%1“ (Zeichen %2): Er besteht aus den Ziffern 2 bis 9 und den Buchstaben A bis Z ohne I, L und O.</translation>
    </message>
    <message>
        <source>A deal code has 12 letters and digits; this one has %1.</source>
        <extracomment>%1 is how many letters and digits the text typed has.</extracomment>
        <translation>Ein Spielcode hat 12 Buchstaben und Ziffern; dieser hat %1.</translation>
    </message>
    <message>
        <source>This deal code has a typing error: compare it letter by letter with the one given.</source>
        <translation>Dieser Spielcode enthält einen Tippfehler: Vergleichen Sie ihn Zeichen für Zeichen mit dem, den Sie bekommen haben.</translation>
    </message>
    <message>
        <source>This deal code is for a grid this game does not have: 2 to 15 columns and rows.</source>
        <translation>Dieser Spielcode gilt für ein Raster, das dieses Spiel nicht hat: 2 bis 15 Spalten und Zeilen.</translation>
    </message>
    <message>
        <source>Not counted: the deal came out solved.</source>
        <translation>Nicht gewertet: Das Spiel war schon gelöst ausgeteilt.</translation>
    </message>
    <message>
        <source>Not counted for a best: the game was helped.</source>
        <translation>Kein Bestwert: Das Spiel hatte Hilfe.</translation>
    </message>
    <message>
        <source>New best time and fewest moves!</source>
        <translation>Neue Bestzeit und wenigste Züge!</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Neue Bestzeit!</translation>
    </message>
    <message>
        <source>New fewest moves!</source>
        <translation>Neuer Rekord an wenigsten Zügen!</translation>
    </message>
    <message>
        <source>You made the fewest possible moves: %1.</source>
        <translation>Sie haben die wenigsten möglichen Züge gemacht: %1.</translation>
    </message>
    <message>
        <source>Fewest possible moves: %1.</source>
        <translation>Wenigste mögliche Züge: %1.</translation>
    </message>
    <message>
        <source>Deal code: %1</source>
        <extracomment>%1 is the code that deals the same board again, as &quot;44KD-YKKA-S4KH&quot;.</extracomment>
        <translation>Spielcode: %1</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>Schreiben nach %1 nicht möglich</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>Shown when a box for a number holds a text that is not a whole number; %1 is that text.</extracomment>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The unfinished game kept in %1 could not be read (%2), and a new game is dealt.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read.</extracomment>
        <translation>Das in %1 aufbewahrte unfertige Spiel konnte nicht gelesen werden (%2), und ein neues Spiel wird gemischt.</translation>
    </message>
    <message>
        <source>The unfinished game kept in %1 could not be read (%2). The file has been renamed to %3, and a new game is dealt.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>Das in %1 aufbewahrte unfertige Spiel konnte nicht gelesen werden (%2). Die Datei wurde in %3 umbenannt, und ein neues Spiel wird gemischt.</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>Why a file could not be read: %1 is what is wrong with its JSON, %2 where.</extracomment>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <source>it is not a kept game</source>
        <extracomment>Why the file of the unfinished game could not be read.</extracomment>
        <translation>sie enthält kein aufbewahrtes Spiel</translation>
    </message>
    <message>
        <source>it has a wrong &quot;%1&quot;</source>
        <extracomment>Why the file of the unfinished game could not be read: %1 is the name of one of its fields, which stays as it is.</extracomment>
        <translation>ihr Feld „%1“ ist falsch</translation>
    </message>
    <message>
        <source>The unfinished games in %1 were kept by a later version of the game. They are left exactly as they are, and no game is kept there by this version.</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>Die unfertigen Spiele in %1 wurden von einer neueren Version des Spiels aufbewahrt. Sie bleiben genau so, wie sie sind, und diese Version bewahrt dort kein Spiel auf.</translation>
    </message>
    <message>
        <source>The unfinished game on %1 stays kept until the picture can be opened again.</source>
        <extracomment>%1 is the picture&apos;s full path.</extracomment>
        <translation>Das unfertige Spiel mit %1 bleibt aufbewahrt, bis sich das Bild wieder öffnen lässt.</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>JPEG file has too many scans</source>
        <translation>Die JPEG-Datei hat zu viele Scans</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the number of the error as libjpeg, the JPEG decoder, counts its errors.</extracomment>
        <translation>JPEG-Fehler Nr. %1</translation>
    </message>
    <message>
        <source>Picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height.</extracomment>
        <translation>Das Bild ist zu groß (%1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the file&apos;s name, as the player gave it.</extracomment>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <extracomment>%1 is the extension of the file&apos;s name, after its last dot.</extracomment>
        <translation>Unbekannte Dateiendung für Bilder (.%1)</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a TBitmap</source>
        <extracomment>%1 is the kind of picture the file holds, TIcon or TMetafile, which the game cannot show: it shows bitmaps (TBitmap) only. TIcon, TMetafile and TBitmap are names of the program&apos;s parts and stay as they are.</extracomment>
        <translation>Ein %1 kann keinem TBitmap zugewiesen werden</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Das Symbolbild ist ungültig</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Die Metadatei ist ungültig</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>The best times in %1 were saved by a later version of the game (their layout is version %2). They are left exactly as they are: this version cannot read them, and the best times of this session are not saved.</source>
        <extracomment>%1 is the file&apos;s full path, %2 the number of the file&apos;s layout.</extracomment>
        <translation>Die Bestzeiten in %1 wurden von einer neueren Version des Spiels gespeichert (ihr Format ist Version %2). Sie bleiben genau so, wie sie sind: Diese Version kann sie nicht lesen, und die Bestzeiten dieser Sitzung werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The best times in %1 could not be read (%2). The file has been renamed to %3, and the best times start afresh.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>Die Bestzeiten in %1 konnten nicht gelesen werden (%2). Die Datei wurde in %3 umbenannt, und die Bestzeiten beginnen von vorn.</translation>
    </message>
    <message>
        <source>The best times in %1 could not be read (%2), and the file could not be renamed to %3. No best times are saved until it can be.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it was to have.</extracomment>
        <translation>Die Bestzeiten in %1 konnten nicht gelesen werden (%2), und die Datei konnte nicht in %3 umbenannt werden. Bis das möglich ist, werden keine Bestzeiten gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the best times in %1 could not be read (%2) and were left out; the others are kept. The file as it was is kept as %3.</source>
        <extracomment>%n records of the file were left out; %1 is the file&apos;s full path, %2 why the first of them could not be read, %3 the name of the copy.</extracomment>
        <translation>
            <numerusform>%n Bestzeit in %1 konnte nicht gelesen werden (%2) und wurde ausgelassen; die anderen bleiben erhalten. Die Datei, wie sie war, ist als %3 aufbewahrt.</numerusform>
            <numerusform>%n Bestzeiten in %1 konnten nicht gelesen werden (%2) und wurden ausgelassen; die anderen bleiben erhalten. Die Datei, wie sie war, ist als %3 aufbewahrt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the best times in %1 could not be read (%2) and were left out, and a copy of the file as it was could not be kept as %3. No best times are saved until it can be.</source>
        <extracomment>%n records of the file were left out; %1 is the file&apos;s full path, %2 why the first of them could not be read, %3 the name the copy was to have.</extracomment>
        <translation>
            <numerusform>%n Bestzeit in %1 konnte nicht gelesen werden (%2) und wurde ausgelassen, und eine Kopie der Datei, wie sie war, konnte nicht als %3 aufbewahrt werden. Bis das möglich ist, werden keine Bestzeiten gespeichert.</numerusform>
            <numerusform>%n Bestzeiten in %1 konnten nicht gelesen werden (%2) und wurden ausgelassen, und eine Kopie der Datei, wie sie war, konnte nicht als %3 aufbewahrt werden. Bis das möglich ist, werden keine Bestzeiten gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 has a wrong &quot;%2&quot;</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file, %2 the name of one of its fields, which stays as it is.</extracomment>
        <translation>Eintrag %1 hat ein falsches Feld „%2“</translation>
    </message>
    <message>
        <source>record %1 is not a record</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file.</extracomment>
        <translation>Eintrag %1 ist kein gültiger Eintrag</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>Why a file could not be read: %1 is what is wrong with its JSON, %2 where.</extracomment>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <source>it is not a list of records</source>
        <extracomment>Why the best times file could not be read.</extracomment>
        <translation>sie enthält keine Liste von Bestzeiten</translation>
    </message>
    <message>
        <source>record %1 repeats an earlier one</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file.</extracomment>
        <translation>Eintrag %1 wiederholt einen früheren</translation>
    </message>
    <message>
        <source>game %1 of the history has a wrong &quot;%2&quot;</source>
        <extracomment>Why the best times file could not be read: %1 is the place of a game in the file&apos;s history of games, %2 the name of one of its fields, which stays as it is.</extracomment>
        <translation>Spiel %1 des Verlaufs hat ein falsches Feld „%2“</translation>
    </message>
    <message>
        <source>game %1 of the history is not a game</source>
        <extracomment>Why the best times file could not be read: %1 is the place of a game in the file&apos;s history of games.</extracomment>
        <translation>Spiel %1 des Verlaufs ist kein gültiges Spiel</translation>
    </message>
    <message>
        <source>the history is not a list of games</source>
        <extracomment>Why the best times file could not be read: its history of games is not a list.</extracomment>
        <translation>der Verlauf ist keine Liste von Spielen</translation>
    </message>
</context>
<context>
    <name>TBoardReader</name>
    <message>
        <source>Board</source>
        <extracomment>The board, as a screen reader names it.</extracomment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>A cell of the board that holds no tile.</extracomment>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A tile in its own cell; %1 is its number.</extracomment>
        <translation>%1, an seinem Platz</translation>
    </message>
    <message>
        <source>%1, belongs in row %2, column %3</source>
        <extracomment>A tile&apos;s number, and the row and column of the cell it belongs in, counted from 1.</extracomment>
        <translation>%1, gehört in Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1 of %2 tiles in place</source>
        <extracomment>How many of the board&apos;s tiles stand in their own cells.</extracomment>
        <translation>%1 von %2 Plättchen an ihrem Platz</translation>
    </message>
    <message>
        <source>Gap in row %1, column %2</source>
        <extracomment>Where the gap is, counted from 1.</extracomment>
        <translation>Lücke in Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>above it: %1</source>
        <extracomment>The number of the tile above the gap; the Down arrow slides it into the gap.</extracomment>
        <translation>darüber: %1</translation>
    </message>
    <message>
        <source>below it: %1</source>
        <extracomment>The number of the tile below the gap; the Up arrow slides it into the gap.</extracomment>
        <translation>darunter: %1</translation>
    </message>
    <message>
        <source>left of it: %1</source>
        <extracomment>The number of the tile left of the gap; the Right arrow slides it into the gap.</extracomment>
        <translation>links davon: %1</translation>
    </message>
    <message>
        <source>right of it: %1</source>
        <extracomment>The number of the tile right of the gap; the Left arrow slides it into the gap.</extracomment>
        <translation>rechts davon: %1</translation>
    </message>
    <message>
        <source>Time: %1, moves: %2.</source>
        <extracomment>The time played (minutes:seconds) and the moves made, read out on request.</extracomment>
        <translation>Zeit: %1, Züge: %2.</translation>
    </message>
    <message>
        <source>%1 slid right</source>
        <extracomment>%1 is a tile&apos;s number, or several numbers, as &quot;7, 8&quot;; so are the next three.</extracomment>
        <translation>%1 nach rechts geschoben</translation>
    </message>
    <message>
        <source>%1 slid left</source>
        <translation>%1 nach links geschoben</translation>
    </message>
    <message>
        <source>%1 slid down</source>
        <translation>%1 nach unten geschoben</translation>
    </message>
    <message>
        <source>%1 slid up</source>
        <translation>%1 nach oben geschoben</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>%1 is what the hint slid, as &quot;7 slid left&quot;.</extracomment>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>Taken back: %1</source>
        <extracomment>%1 is what taking the move back slid, as &quot;7 slid right&quot;.</extracomment>
        <translation>Zurückgenommen: %1</translation>
    </message>
    <message>
        <source>Well done! Time: %1, moves: %2.</source>
        <extracomment>Told when the picture is whole: the time (minutes:seconds) and the moves.</extracomment>
        <translation>Gut gemacht! Zeit: %1, Züge: %2.</translation>
    </message>
    <message>
        <source>New game, %1 by %2</source>
        <extracomment>A new deal: the board&apos;s columns and rows.</extracomment>
        <translation>Neues Spiel, %1 mal %2</translation>
    </message>
    <message>
        <source>Restarted</source>
        <translation>Neu gestartet</translation>
    </message>
    <message>
        <source>Restart taken back</source>
        <translation>Neustart zurückgenommen</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>The picture is too large to show at %1% (%2 x %3 pixels)</source>
        <extracomment>%1% is the zoom, as &quot;400%&quot;; %2 x %3 are the width and height the board would have.</extracomment>
        <translation>Das Bild ist zu groß, um es mit %1% zu zeigen (%2 x %3 Pixel)</translation>
    </message>
</context>
<context>
    <name>THistoryPanel</name>
    <message>
        <source>The mean time of the last %1 games played without hints, leaving out the fastest and the slowest of them. Games with hints are not counted.</source>
        <extracomment>The tooltip of an average of the times: %1 is how many of the last games it takes.</extracomment>
        <translation>Die mittlere Zeit der letzten %1 Spiele ohne Tipps, ohne das schnellste und das langsamste davon. Spiele mit Tipps zählen nicht.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The history&apos;s column of when each game was completed.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The history&apos;s column of each game&apos;s time.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Helped</source>
        <extracomment>The history&apos;s column that says whether hints or the solution shown were used.</extracomment>
        <translation>Mit Hilfe</translation>
    </message>
    <message>
        <source>Deal code</source>
        <translation>Spielcode</translation>
    </message>
    <message>
        <source>History of games</source>
        <extracomment>The name a screen reader gives the list of the games played.</extracomment>
        <translation>Verlauf der Spiele</translation>
    </message>
    <message>
        <source>History of %1, %2 x %3</source>
        <extracomment>Above the history of one picture and grid: %1 is the picture&apos;s name, %2 its columns, %3 its rows.</extracomment>
        <translation>Verlauf von %1, %2 x %3</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>Above the history while there is no picture and grid to show it of.</extracomment>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Average of 5: %1</source>
        <extracomment>%1 is the average time (minutes:seconds.tenths), or a dash while there are fewer than 5 games.</extracomment>
        <translation>Mittel aus 5: %1</translation>
    </message>
    <message>
        <source>Average of 12: %1</source>
        <extracomment>%1 is the average time (minutes:seconds.tenths), or a dash while there are fewer than 12 games.</extracomment>
        <translation>Mittel aus 12: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>In the history&apos;s column &quot;Helped&quot;: hints or the solution shown were used in this game.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No games yet</source>
        <extracomment>Said of the empty list of games by a screen reader.</extracomment>
        <translation>Noch keine Spiele</translation>
    </message>
</context>
<context>
    <name>TPuzzle</name>
    <message>
        <source>Please specify a picture filename to load.</source>
        <translation>Bitte geben Sie den Dateinamen eines Bildes an.</translation>
    </message>
</context>
<context>
    <name>TStatusOverlay</name>
    <message>
        <source>Time: %1</source>
        <extracomment>The time played so far, as minutes:seconds.</extracomment>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The moves made so far.</extracomment>
        <translation>Züge: %1</translation>
    </message>
    <message>
        <source>Hint...</source>
        <extracomment>Shown while the game looks for the next move of a hint.</extracomment>
        <translation>Tipp...</translation>
    </message>
</context>
<context>
    <name>TTimesChart</name>
    <message>
        <source>Times game after game</source>
        <extracomment>The name a screen reader gives the chart of the times of the games played.</extracomment>
        <translation>Zeiten Spiel für Spiel</translation>
    </message>
    <message>
        <source>No games yet</source>
        <extracomment>Stands in the empty chart of times, before any game of this picture and grid.</extracomment>
        <translation>Noch keine Spiele</translation>
    </message>
    <message>
        <source>best %1</source>
        <extracomment>The legend of the best game&apos;s mark in the chart of times: %1 is its time (minutes:seconds).</extracomment>
        <translation>Bestzeit %1</translation>
    </message>
    <message>
        <source>The last %1 of %2 games.</source>
        <extracomment>What the chart of times shows, for a screen reader: the most recent %1 games of %2 in all.</extracomment>
        <translation>Die letzten %1 von %2 Spielen.</translation>
    </message>
    <message>
        <source>One game.</source>
        <extracomment>What the chart of times shows, for a screen reader, when it shows a single game.</extracomment>
        <translation>Ein Spiel.</translation>
    </message>
    <message numerus="yes">
        <source>%n games.</source>
        <extracomment>What the chart of times shows, for a screen reader: %n is how many games it shows, 2 or more.</extracomment>
        <translation>
            <numerusform>%n Spiel.</numerusform>
            <numerusform>%n Spiele.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best %1, game %2.</source>
        <extracomment>In what the chart of times says: the best time (minutes:seconds) and which game it was, counted from 1 for the first game of the history.</extracomment>
        <translation>Bestzeit %1, Spiel %2.</translation>
    </message>
    <message>
        <source>Every game with hints.</source>
        <extracomment>In what the chart of times says, when every game was played with hints.</extracomment>
        <translation>Jedes Spiel mit Tipps.</translation>
    </message>
    <message>
        <source>Last %1.</source>
        <extracomment>In what the chart of times says: the time of the latest game (minutes:seconds).</extracomment>
        <translation>Zuletzt %1.</translation>
    </message>
</context>
<context>
    <name>TfrmBestTimes</name>
    <message>
        <source>%1 (fewest possible %2)</source>
        <extracomment>The fewest moves the player made, and the fewest that deal could be solved in.</extracomment>
        <translation>%1 (bestenfalls %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n moves in %1, on %2</source>
        <extracomment>The fewest moves&apos; game: its moves, its time (minutes:seconds) and its date.</extracomment>
        <translation>
            <numerusform>%n Zug in %1, am %2</numerusform>
            <numerusform>%n Züge in %1, am %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>The grid size, as &quot;4 x 4&quot;.</extracomment>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>The moves of the best time&apos;s game.</extracomment>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Wenigste Züge</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>How many games of this picture and grid were completed.</extracomment>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>When the best time was played.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Delete the best times and the history of games of every picture? This cannot be undone.</source>
        <translation>Die Bestzeiten und den Verlauf der Spiele aller Bilder löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>No game completed yet</source>
        <extracomment>Stands in the empty table of best times.</extracomment>
        <translation>Noch kein Spiel gelöst</translation>
    </message>
</context>
<context>
    <name>TfrmHelpAbout</name>
    <message>
        <source>Info</source>
        <extracomment>The title of the about box.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>The Tessivo developers</source>
        <extracomment>The holder of the copyright, after the copyright sign and the year.</extracomment>
        <translation>Die Tessivo-Entwickler</translation>
    </message>
    <message>
        <source>Slide the tiles with the cursor keys or the mouse,</source>
        <extracomment>The first of two lines of one sentence; the second is &quot;try to restore the original picture.&quot;</extracomment>
        <translation>Schieben Sie die Plättchen mit den Pfeiltasten oder der Maus,</translation>
    </message>
    <message>
        <source>try to restore the original picture.</source>
        <extracomment>The second of two lines of one sentence; the first is &quot;Slide the tiles with the cursor keys or the mouse,&quot;</extracomment>
        <translation>bis das ursprüngliche Bild wiederhergestellt ist.</translation>
    </message>
    <message>
        <source>Visit my homepage for more games and programs</source>
        <extracomment>Stands above the home page&apos;s address.</extracomment>
        <translation>Weitere Spiele und Programme auf meiner Homepage</translation>
    </message>
    <message>
        <source>You may copy this game freely.</source>
        <translation>Dieses Spiel darf frei kopiert werden.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Link: Enter opens it in the web browser</source>
        <extracomment>What a screen reader says of the home page&apos;s address, after it.</extracomment>
        <translation>Link: Eingabe öffnet ihn im Webbrowser</translation>
    </message>
</context>
<context>
    <name>TfrmHowToPlay</name>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>Ziel des Spiels</translation>
    </message>
    <message>
        <source>The picture is cut into tiles and shuffled; the gap is the one tile that shows no part of the picture. Slide the tiles back until the picture is whole again. The clock and the number of moves stand in the top-left corner.</source>
        <translation>Das Bild wird in Plättchen zerschnitten und gemischt; die Lücke ist das eine Plättchen, das keinen Teil des Bildes zeigt. Schieben Sie die Plättchen zurück, bis das Bild wieder vollständig ist. Spielzeit und Anzahl der Züge stehen in der linken oberen Ecke.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Tastatur und Maus</translation>
    </message>
    <message>
        <source>The arrow keys (or 8, 2, 4, 6 on the number pad) slide the tile next to the gap into it. A click on any tile in the gap&apos;s row or column slides the whole run of tiles toward the gap.</source>
        <translation>Die Pfeiltasten (oder 8, 2, 4, 6 auf dem Ziffernblock) schieben das angrenzende Plättchen in die Lücke. Ein Klick auf ein Plättchen in derselben Zeile oder Spalte wie die Lücke schiebt es samt allen Plättchen dazwischen auf die Lücke zu.</translation>
    </message>
    <message>
        <source>Taking moves back</source>
        <translation>Züge zurücknehmen</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) takes back your last move, a click&apos;s whole run at once; Redo (Ctrl+Shift+Z or Ctrl+Y) makes it again. Restart (F5) plays the same deal again from the start, and can be taken back too. New game (F2) deals afresh.</source>
        <translation>Rückgängig (Strg+Z) nimmt Ihren letzten Zug zurück, nach einem Klick alle damit verschobenen Plättchen auf einmal; Wiederholen (Strg+Umschalt+Z oder Strg+Y) führt ihn erneut aus. Mit Neu starten (F5) spielen Sie dieselbe Mischung noch einmal von vorn; auch das lässt sich zurücknehmen. Neues Spiel (F2) mischt neu.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Hint (H) makes the next move of a solution for you; on boards of up to 16 tiles, hint after hint solves it in the fewest moves possible. A hint counts as a move, and a game helped by one counts as completed but sets no best time.</source>
        <translation>Tipp (H) führt den nächsten Zug einer Lösung für Sie aus; bei Spielfeldern mit bis zu 16 Plättchen lösen Sie das Puzzle Tipp für Tipp mit so wenigen Zügen wie möglich. Ein Tipp zählt als Zug, und ein Spiel mit Tipps gilt als gelöst, stellt aber keine Bestzeit auf.</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Vorlage ansehen</translation>
    </message>
    <message>
        <source>Hold Space to look at the whole picture; let go to see the board again. Game &gt; Peek shows it until your next key or click. A peek is no move, and the clock goes on.</source>
        <translation>Halten Sie die Leertaste gedrückt, um das ganze Bild zu sehen; lassen Sie sie los, um wieder das Spielfeld zu sehen. Spiel &gt; Vorlage ansehen zeigt das Bild, bis Sie eine Taste drücken oder klicken. Das Ansehen zählt nicht als Zug, und die Zeit läuft weiter.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>For every picture and grid the game keeps your best time, your fewest moves and how many games you completed: Game &gt; Best times (Ctrl+H).</source>
        <translation>Für jede Kombination aus Bild und Raster merkt sich das Spiel Ihre Bestzeit, Ihre wenigsten Züge und wie viele Spiele Sie gelöst haben: Spiel &gt; Bestzeiten (Strg+H).</translation>
    </message>
    <message>
        <source>Pictures and zoom</source>
        <translation>Bilder und Zoom</translation>
    </message>
    <message>
        <source>Open a picture with Ctrl+O or drop it on the window; Page Up and Page Down step through the pictures of its folder. The Zoom menu shows the board at 25 to 400 %, and Fit to screen (Ctrl+0) fits large photos to your screen. Game &gt; Settings sets the grid, frames, numbers, the border and what the corner shows.</source>
        <translation>Öffnen Sie ein Bild mit Strg+O, oder ziehen Sie es auf das Fenster; mit den Tasten Bild auf und Bild ab blättern Sie durch die Bilder im selben Ordner. Das Menü Zoom zeigt das Spielfeld mit 25 bis 400 %, und An Bildschirm anpassen (Strg+0) bringt große Fotos auf die Größe Ihres Bildschirms. Unter Spiel &gt; Einstellungen legen Sie Rastergröße, Rahmen, Nummern, Rand und die Anzeige in der Ecke fest.</translation>
    </message>
    <message>
        <source>Game &gt; Pictures (Ctrl+P) shows the pictures of the folder as thumbnails, each with its best time at this grid and a folded corner where a game is kept; Enter or a double click opens one.</source>
        <translation>Spiel &gt; Bilder (Strg+P) zeigt die Bilder des Ordners als Vorschaubilder, jedes mit seiner Bestzeit bei diesem Raster und einer umgeknickten Ecke, wo ein Spiel behalten ist; die Eingabetaste oder ein Doppelklick öffnet eines.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Game &gt; Animate slides lets the tiles glide instead of jumping. Game &gt; Keep unfinished game keeps a game you leave and goes on with it at the next start.</source>
        <translation>Mit Spiel &gt; Züge animieren gleiten die Plättchen, statt zu springen. Mit Spiel &gt; Unfertiges Spiel behalten wird ein Spiel, das Sie verlassen, aufbewahrt und beim nächsten Start fortgesetzt.</translation>
    </message>
    <message>
        <source>Where things are kept</source>
        <translation>Speicherorte</translation>
    </message>
    <message>
        <source>Settings: %1&lt;br&gt;Best times: %2</source>
        <translation>Einstellungen: %1&lt;br&gt;Bestzeiten: %2</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Spielen mit einem Bildschirmleser</translation>
    </message>
    <message>
        <source>The board is a table a screen reader can read: each cell says its tile&apos;s number and the row and column it belongs in, or that it is the gap, and every move is told as it is made. I, K, J and L move a reading focus up, down, left and right over the cells without sliding anything; Esc puts it away. G tells where the gap is and which tiles stand around it, T tells the time and the moves. Game &gt; Contrast and large numbers draws large numbers, an edged gap and the time and moves on a solid ground.</source>
        <translation>Das Spielfeld ist eine Tabelle, die ein Bildschirmleser vorlesen kann: Jede Zelle nennt die Nummer ihres Plättchens und die Zeile und Spalte, in die es gehört, oder dass sie die Lücke ist, und jeder Zug wird angesagt, sobald er gemacht ist. I, K, J und L bewegen einen Lesefokus nach oben, unten, links und rechts über die Zellen, ohne etwas zu verschieben; Esc blendet ihn aus. G sagt, wo die Lücke ist und welche Plättchen um sie herum liegen, T sagt Zeit und Züge. Spiel &gt; Kontrast und große Zahlen zeigt große Nummern, eine umrandete Lücke und Zeit und Züge auf festem Grund.</translation>
    </message>
    <message>
        <source>Deals, pause and the solution</source>
        <translation>Spielcodes, Pause und Lösung</translation>
    </message>
    <message>
        <source>Every deal has a code (Game &gt; Deal code...): Play a deal... or tessivo2 --deal CODE deals the same board on any machine, and Today&apos;s deal gives every player the same board on the same day. Pause (P) stops the clock and covers the board until P or a slide key. Show solution (D) plays the rest of a solution until any key or click; the game then counts as helped. Show distance left tells the fewest moves still needed on boards of up to 16 tiles. Ctrl+N deals a new game, as F2 does.</source>
        <translation>Jedes Spiel hat einen Code (Spiel &gt; Spielcode...): Code spielen... oder tessivo2 --deal CODE teilt auf jedem Rechner dasselbe Brett aus, und Spiel des Tages gibt allen Spielern am selben Tag dasselbe Brett. Pause (P) hält die Uhr an und verdeckt das Brett bis P oder eine Schiebetaste. Lösung zeigen (D) spielt den Rest einer Lösung bis zu einer Taste oder einem Klick; das Spiel zählt dann als geholfen. Mindestzüge anzeigen nennt auf Brettern bis 16 Feldern die wenigsten noch nötigen Züge. Strg+N teilt ein neues Spiel aus, wie F2.</translation>
    </message>
    <message>
        <source>Below the table stands the history of the picture and grid chosen in it: every game with its date, time, moves, whether it was helped and its deal code, newest first, a chart of the times with the best marked, and the averages of 5 and of 12: the mean time of the last 5 or 12 games without hints, their fastest and slowest left out, as speed players count.</source>
        <translation>Unter der Tabelle steht der Verlauf des darin gewählten Bildes und Rasters: jedes Spiel mit Datum, Zeit, Zügen, ob ihm geholfen wurde, und seinem Spielcode, das neueste zuerst, ein Diagramm der Zeiten mit markierter Bestzeit und die Mittel aus 5 und aus 12: die mittlere Zeit der letzten 5 oder 12 Spiele ohne Tipps, ohne das schnellste und das langsamste, wie Schnellspieler sie zählen.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>All picture files</source>
        <extracomment>A kind of file the open dialog lists, as are the three that follow.</extracomment>
        <translation>Alle Bilddateien</translation>
    </message>
    <message>
        <source>Bitmap files</source>
        <translation>Bitmap-Dateien</translation>
    </message>
    <message>
        <source>JPEG files</source>
        <translation>JPEG-Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <extracomment>The Game menu. Each of its items needs an access key (&amp;) of its own.</extracomment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <extracomment>Plays the same deal again from the start.</extracomment>
        <translation>Neu &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>The game makes the next move for the player.</extracomment>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Open picture</source>
        <translation>Bild ö&amp;ffnen</translation>
    </message>
    <message>
        <source>P&amp;ictures...</source>
        <extracomment>Shows the pictures of the current folder as thumbnails, to open one.</extracomment>
        <translation>Bil&amp;der...</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Best times...</source>
        <translation>Best&amp;zeiten...</translation>
    </message>
    <message>
        <source>&amp;Keep unfinished game</source>
        <extracomment>A check item: a game not completed is kept when the game ends, and taken up at the next start.</extracomment>
        <translation>Unfertiges Spiel be&amp;halten</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Fit to screen</source>
        <extracomment>Scales the picture down until the whole window fits on the screen.</extracomment>
        <translation>An Bildschirm &amp;anpassen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Peek</source>
        <translation>&amp;Vorlage ansehen</translation>
    </message>
    <message>
        <source>&amp;Animate slides</source>
        <translation>Züge &amp;animieren</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>Pre&amp;vious picture</source>
        <extracomment>Opens the previous picture of the current picture&apos;s folder.</extracomment>
        <translation>V&amp;orheriges Bild</translation>
    </message>
    <message>
        <source>Ne&amp;xt picture</source>
        <translation>Nä&amp;chstes Bild</translation>
    </message>
    <message>
        <source>&amp;Contrast and large numbers</source>
        <extracomment>A check item: large tile numbers, a gap that shows in any palette, the time and moves on a solid ground.</extracomment>
        <translation>&amp;Kontrast und große Zahlen</translation>
    </message>
    <message>
        <source>Deal code</source>
        <translation>Spielcode</translation>
    </message>
    <message>
        <source>This game was not dealt from a code, so it has none.</source>
        <translation>Dieses Spiel wurde nicht aus einem Code ausgeteilt und hat darum keinen.</translation>
    </message>
    <message>
        <source>Anyone who plays this code gets the same board, on any picture:</source>
        <extracomment>Above the code of the deal being played.</extracomment>
        <translation>Wer diesen Code spielt, bekommt dasselbe Brett, auf jedem Bild:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the deal code to the clipboard.</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Play a deal</source>
        <extracomment>Asks for a deal code; &quot;today&quot; is the word ReadDealRequest takes, in English.</extracomment>
        <translation>Code spielen</translation>
    </message>
    <message>
        <source>Deal code (or &quot;today&quot; for today&apos;s deal):</source>
        <translation>Spielcode (oder &quot;today&quot; für das Spiel des Tages):</translation>
    </message>
    <message>
        <source>Pla&amp;y a deal...</source>
        <extracomment>Asks for a deal code and deals that board.</extracomment>
        <translation>Code s&amp;pielen...</translation>
    </message>
    <message>
        <source>Today&apos;s dea&amp;l</source>
        <extracomment>The same deal for every player on the same day, at the grid played.</extracomment>
        <translation>Spiel des Ta&amp;ges</translation>
    </message>
    <message>
        <source>&amp;Deal code...</source>
        <extracomment>Shows the code of the deal being played.</extracomment>
        <translation>Spie&amp;lcode...</translation>
    </message>
    <message>
        <source>Pause &amp;game</source>
        <extracomment>A check item: the clock stops and the board is covered until the player goes on.</extracomment>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>Sho&amp;w solution</source>
        <extracomment>The game plays the rest of the solution, slide after slide, until any key or click.</extracomment>
        <translation>Lösung ze&amp;igen</translation>
    </message>
    <message>
        <source>Fewest moves left: %1</source>
        <extracomment>Below the time and moves: the fewest moves that still solve the board; &quot;...&quot; while it is worked out.</extracomment>
        <translation>Fehlende Züge (mindestens): %1</translation>
    </message>
    <message>
        <source>Show distance le&amp;ft</source>
        <extracomment>A check item: the fewest moves still needed, below the time and moves, on boards of up to 16 tiles.</extracomment>
        <translation>&amp;Mindestzüge anzeigen</translation>
    </message>
</context>
<context>
    <name>TfrmPictures</name>
    <message>
        <source>Best %1</source>
        <extracomment>Under a picture of the album: its best time at the grid played now (minutes:seconds).</extracomment>
        <translation>Bestzeit %1</translation>
    </message>
    <message>
        <source>%1 (a game is kept)</source>
        <extracomment>The tip of a picture in the album: its name, and that an unfinished game is kept on it.</extracomment>
        <translation>%1 (unfertiges Spiel behalten)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>The album&apos;s title: the pictures of a folder, as thumbnails.</extracomment>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <extracomment>Chooses another folder of pictures for the album.</extracomment>
        <translation>&amp;Ordner...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Opens the picture chosen in the album, as Open picture does.</extracomment>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Einen Ordner mit Bildern wählen</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <extracomment>The title of the group that holds the grid size.</extracomment>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Grid size</source>
        <extracomment>Followed by two boxes: the number of columns &quot;x&quot; the number of rows.</extracomment>
        <translation>Rastergröße</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Show grid</source>
        <extracomment>Draws a frame around each tile.</extracomment>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <extracomment>Draws each tile&apos;s number on it.</extracomment>
        <translation>Nummern anzeigen</translation>
    </message>
    <message>
        <source>Show time played</source>
        <translation>Spielzeit anzeigen</translation>
    </message>
    <message>
        <source>Show nr. of moves</source>
        <extracomment>Shows the number of moves made so far.</extracomment>
        <translation>Anzahl der Züge anzeigen</translation>
    </message>
    <message>
        <source>Border size</source>
        <extracomment>A slider follows: the width of the uncut picture around the tiles, as a percentage.</extracomment>
        <translation>Randbreite</translation>
    </message>
    <message>
        <source>Grid size, columns</source>
        <extracomment>A screen reader&apos;s name for the first grid box.</extracomment>
        <translation>Rastergröße, Spalten</translation>
    </message>
    <message>
        <source>Grid size, rows</source>
        <extracomment>A screen reader&apos;s name for the second grid box.</extracomment>
        <translation>Rastergröße, Zeilen</translation>
    </message>
</context>
</TS>
