<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Application</name>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
</context>
<context>
    <name>CompletionBox</name>
    <message>
        <source>Well done!</source>
        <extracomment>The caption of the box shown when the picture is whole again.</extracomment>
        <translation>Goed gedaan!</translation>
    </message>
    <message>
        <source>Puzzle completed!</source>
        <translation>Puzzel voltooid!</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>The time the game took, as minutes:seconds.</extracomment>
        <translation>Tijd: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The moves the game took.</extracomment>
        <translation>Zetten: %1</translation>
    </message>
</context>
<context>
    <name>Deals</name>
    <message>
        <source>A deal code has no &quot;%1&quot; (character %2): it is made of the digits 2 to 9 and the letters A to Z without I, L and O.</source>
        <extracomment>%1 is the character typed, %2 its place in the text (1 for the first).</extracomment>
        <translation>Een spelcode bevat geen „%1” (teken %2): hij bestaat uit de cijfers 2 tot en met 9 en de letters A tot en met Z zonder I, L en O.</translation>
    </message>
    <message>
        <source>A deal code has 12 letters and digits; this one has %1.</source>
        <extracomment>%1 is how many letters and digits the text typed has.</extracomment>
        <translation>Een spelcode heeft 12 letters en cijfers; deze heeft er %1.</translation>
    </message>
    <message>
        <source>This deal code has a typing error: compare it letter by letter with the one given.</source>
        <translation>Deze spelcode bevat een typefout: vergelijk hem letter voor letter met de code die u kreeg.</translation>
    </message>
    <message>
        <source>This deal code is for a grid this game does not have: 2 to 15 columns and rows.</source>
        <translation>Deze spelcode is voor een raster dat dit spel niet heeft: 2 tot en met 15 kolommen en rijen.</translation>
    </message>
    <message>
        <source>Not counted: the deal came out solved.</source>
        <translation>Telt niet mee: het spel werd al opgelost gedeeld.</translation>
    </message>
    <message>
        <source>Not counted for a best: the game was helped.</source>
        <translation>Geen record: het spel kreeg hulp.</translation>
    </message>
    <message>
        <source>New best time and fewest moves!</source>
        <translation>Nieuwe beste tijd en minste zetten!</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nieuwe beste tijd!</translation>
    </message>
    <message>
        <source>New fewest moves!</source>
        <translation>Nieuw record minste zetten!</translation>
    </message>
    <message>
        <source>You made the fewest possible moves: %1.</source>
        <translation>U deed het in de minste mogelijke zetten: %1.</translation>
    </message>
    <message>
        <source>Fewest possible moves: %1.</source>
        <translation>Minste mogelijke zetten: %1.</translation>
    </message>
    <message>
        <source>Deal code: %1</source>
        <extracomment>%1 is the code that deals the same board again, as &quot;44KD-YKKA-S4KH&quot;.</extracomment>
        <translation>Spelcode: %1</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>Shown when a box for a number holds a text that is not a whole number; %1 is that text.</extracomment>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The unfinished game kept in %1 could not be read (%2), and a new game is dealt.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read.</extracomment>
        <translation>Het onvoltooide spel dat in %1 bewaard is, kon niet worden gelezen (%2), en er wordt een nieuw spel geschud.</translation>
    </message>
    <message>
        <source>The unfinished game kept in %1 could not be read (%2). The file has been renamed to %3, and a new game is dealt.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>Het onvoltooide spel dat in %1 bewaard is, kon niet worden gelezen (%2). Het bestand is hernoemd naar %3, en er wordt een nieuw spel geschud.</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>Why a file could not be read: %1 is what is wrong with its JSON, %2 where.</extracomment>
        <translation>%1 bij byte %2</translation>
    </message>
    <message>
        <source>it is not a kept game</source>
        <extracomment>Why the file of the unfinished game could not be read.</extracomment>
        <translation>het is geen bewaard spel</translation>
    </message>
    <message>
        <source>it has a wrong &quot;%1&quot;</source>
        <extracomment>Why the file of the unfinished game could not be read: %1 is the name of one of its fields, which stays as it is.</extracomment>
        <translation>het veld &quot;%1&quot; is onjuist</translation>
    </message>
    <message>
        <source>The unfinished games in %1 were kept by a later version of the game. They are left exactly as they are, and no game is kept there by this version.</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>De onafgemaakte spellen in %1 zijn bewaard door een latere versie van het spel. Ze blijven precies zoals ze zijn, en deze versie bewaart daar geen spel.</translation>
    </message>
    <message>
        <source>The unfinished game on %1 stays kept until the picture can be opened again.</source>
        <extracomment>%1 is the picture&apos;s full path.</extracomment>
        <translation>Het onafgemaakte spel op %1 blijft bewaard tot de afbeelding weer geopend kan worden.</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>De bitmapafbeelding is ongeldig</translation>
    </message>
    <message>
        <source>JPEG file has too many scans</source>
        <translation>Het JPEG-bestand heeft te veel scans</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the number of the error as libjpeg, the JPEG decoder, counts its errors.</extracomment>
        <translation>JPEG-fout nr. %1</translation>
    </message>
    <message>
        <source>Picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height.</extracomment>
        <translation>De afbeelding is te groot (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the file&apos;s name, as the player gave it.</extracomment>
        <translation>Kan bestand %1 niet openen</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <extracomment>%1 is the extension of the file&apos;s name, after its last dot.</extracomment>
        <translation>Onbekende bestandsextensie voor afbeeldingen (.%1)</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a TBitmap</source>
        <extracomment>%1 is the kind of picture the file holds, TIcon or TMetafile, which the game cannot show: it shows bitmaps (TBitmap) only. TIcon, TMetafile and TBitmap are names of the program&apos;s parts and stay as they are.</extracomment>
        <translation>Kan geen %1 toewijzen aan een TBitmap</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>De pictogramafbeelding is ongeldig</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Het metabestand is ongeldig</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>The best times in %1 were saved by a later version of the game (their layout is version %2). They are left exactly as they are: this version cannot read them, and the best times of this session are not saved.</source>
        <extracomment>%1 is the file&apos;s full path, %2 the number of the file&apos;s layout.</extracomment>
        <translation>De beste tijden in %1 zijn opgeslagen door een nieuwere versie van het spel (hun indeling is versie %2). Ze blijven precies zoals ze zijn: deze versie kan ze niet lezen, en de beste tijden van deze sessie worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>The best times in %1 could not be read (%2). The file has been renamed to %3, and the best times start afresh.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>De beste tijden in %1 konden niet worden gelezen (%2). Het bestand is hernoemd naar %3, en de beste tijden beginnen opnieuw.</translation>
    </message>
    <message>
        <source>The best times in %1 could not be read (%2), and the file could not be renamed to %3. No best times are saved until it can be.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it was to have.</extracomment>
        <translation>De beste tijden in %1 konden niet worden gelezen (%2), en het bestand kon niet worden hernoemd naar %3. Er worden geen beste tijden opgeslagen totdat dat kan.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the best times in %1 could not be read (%2) and were left out; the others are kept. The file as it was is kept as %3.</source>
        <extracomment>%n records of the file were left out; %1 is the file&apos;s full path, %2 why the first of them could not be read, %3 the name of the copy.</extracomment>
        <translation>
            <numerusform>%n van de beste tijden in %1 kon niet worden gelezen (%2) en is weggelaten; de andere blijven bewaard. Het bestand zoals het was, is bewaard als %3.</numerusform>
            <numerusform>%n van de beste tijden in %1 konden niet worden gelezen (%2) en zijn weggelaten; de andere blijven bewaard. Het bestand zoals het was, is bewaard als %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the best times in %1 could not be read (%2) and were left out, and a copy of the file as it was could not be kept as %3. No best times are saved until it can be.</source>
        <extracomment>%n records of the file were left out; %1 is the file&apos;s full path, %2 why the first of them could not be read, %3 the name the copy was to have.</extracomment>
        <translation>
            <numerusform>%n van de beste tijden in %1 kon niet worden gelezen (%2) en is weggelaten, en een kopie van het bestand zoals het was kon niet worden bewaard als %3. Er worden geen beste tijden opgeslagen totdat dat kan.</numerusform>
            <numerusform>%n van de beste tijden in %1 konden niet worden gelezen (%2) en zijn weggelaten, en een kopie van het bestand zoals het was kon niet worden bewaard als %3. Er worden geen beste tijden opgeslagen totdat dat kan.</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 has a wrong &quot;%2&quot;</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file, %2 the name of one of its fields, which stays as it is.</extracomment>
        <translation>record %1 heeft een onjuist veld &quot;%2&quot;</translation>
    </message>
    <message>
        <source>record %1 is not a record</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file.</extracomment>
        <translation>record %1 is geen geldig record</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>Why a file could not be read: %1 is what is wrong with its JSON, %2 where.</extracomment>
        <translation>%1 bij byte %2</translation>
    </message>
    <message>
        <source>it is not a list of records</source>
        <extracomment>Why the best times file could not be read.</extracomment>
        <translation>het is geen lijst met records</translation>
    </message>
    <message>
        <source>record %1 repeats an earlier one</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file.</extracomment>
        <translation>record %1 herhaalt een eerder record</translation>
    </message>
    <message>
        <source>game %1 of the history has a wrong &quot;%2&quot;</source>
        <extracomment>Why the best times file could not be read: %1 is the place of a game in the file&apos;s history of games, %2 the name of one of its fields, which stays as it is.</extracomment>
        <translation>spel %1 van de geschiedenis heeft een onjuist veld &quot;%2&quot;</translation>
    </message>
    <message>
        <source>game %1 of the history is not a game</source>
        <extracomment>Why the best times file could not be read: %1 is the place of a game in the file&apos;s history of games.</extracomment>
        <translation>spel %1 van de geschiedenis is geen geldig spel</translation>
    </message>
    <message>
        <source>the history is not a list of games</source>
        <extracomment>Why the best times file could not be read: its history of games is not a list.</extracomment>
        <translation>de geschiedenis is geen lijst met spellen</translation>
    </message>
</context>
<context>
    <name>TBoardReader</name>
    <message>
        <source>Board</source>
        <extracomment>The board, as a screen reader names it.</extracomment>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>A cell of the board that holds no tile.</extracomment>
        <translation>gat</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A tile in its own cell; %1 is its number.</extracomment>
        <translation>%1, op zijn plaats</translation>
    </message>
    <message>
        <source>%1, belongs in row %2, column %3</source>
        <extracomment>A tile&apos;s number, and the row and column of the cell it belongs in, counted from 1.</extracomment>
        <translation>%1, hoort in rij %2, kolom %3</translation>
    </message>
    <message>
        <source>%1 of %2 tiles in place</source>
        <extracomment>How many of the board&apos;s tiles stand in their own cells.</extracomment>
        <translation>%1 van %2 stukjes op hun plaats</translation>
    </message>
    <message>
        <source>Gap in row %1, column %2</source>
        <extracomment>Where the gap is, counted from 1.</extracomment>
        <translation>Gat in rij %1, kolom %2</translation>
    </message>
    <message>
        <source>above it: %1</source>
        <extracomment>The number of the tile above the gap; the Down arrow slides it into the gap.</extracomment>
        <translation>erboven: %1</translation>
    </message>
    <message>
        <source>below it: %1</source>
        <extracomment>The number of the tile below the gap; the Up arrow slides it into the gap.</extracomment>
        <translation>eronder: %1</translation>
    </message>
    <message>
        <source>left of it: %1</source>
        <extracomment>The number of the tile left of the gap; the Right arrow slides it into the gap.</extracomment>
        <translation>links ervan: %1</translation>
    </message>
    <message>
        <source>right of it: %1</source>
        <extracomment>The number of the tile right of the gap; the Left arrow slides it into the gap.</extracomment>
        <translation>rechts ervan: %1</translation>
    </message>
    <message>
        <source>Time: %1, moves: %2.</source>
        <extracomment>The time played (minutes:seconds) and the moves made, read out on request.</extracomment>
        <translation>Tijd: %1, zetten: %2.</translation>
    </message>
    <message>
        <source>%1 slid right</source>
        <extracomment>%1 is a tile&apos;s number, or several numbers, as &quot;7, 8&quot;; so are the next three.</extracomment>
        <translation>%1 naar rechts geschoven</translation>
    </message>
    <message>
        <source>%1 slid left</source>
        <translation>%1 naar links geschoven</translation>
    </message>
    <message>
        <source>%1 slid down</source>
        <translation>%1 naar beneden geschoven</translation>
    </message>
    <message>
        <source>%1 slid up</source>
        <translation>%1 naar boven geschoven</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>%1 is what the hint slid, as &quot;7 slid left&quot;.</extracomment>
        <translation>Tip: %1</translation>
    </message>
    <message>
        <source>Taken back: %1</source>
        <extracomment>%1 is what taking the move back slid, as &quot;7 slid right&quot;.</extracomment>
        <translation>Teruggenomen: %1</translation>
    </message>
    <message>
        <source>Well done! Time: %1, moves: %2.</source>
        <extracomment>Told when the picture is whole: the time (minutes:seconds) and the moves.</extracomment>
        <translation>Goed gedaan! Tijd: %1, zetten: %2.</translation>
    </message>
    <message>
        <source>New game, %1 by %2</source>
        <extracomment>A new deal: the board&apos;s columns and rows.</extracomment>
        <translation>Nieuw spel, %1 bij %2</translation>
    </message>
    <message>
        <source>Restarted</source>
        <translation>Opnieuw begonnen</translation>
    </message>
    <message>
        <source>Restart taken back</source>
        <translation>Opnieuw beginnen teruggenomen</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>The picture is too large to show at %1% (%2 x %3 pixels)</source>
        <extracomment>%1% is the zoom, as &quot;400%&quot;; %2 x %3 are the width and height the board would have.</extracomment>
        <translation>De afbeelding is te groot om op %1% te tonen (%2 x %3 pixels)</translation>
    </message>
</context>
<context>
    <name>THistoryPanel</name>
    <message>
        <source>The mean time of the last %1 games played without hints, leaving out the fastest and the slowest of them. Games with hints are not counted.</source>
        <extracomment>The tooltip of an average of the times: %1 is how many of the last games it takes.</extracomment>
        <translation>De gemiddelde tijd van de laatste %1 spellen zonder tips, zonder het snelste en het langzaamste daarvan. Spellen met tips tellen niet mee.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The history&apos;s column of when each game was completed.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The history&apos;s column of each game&apos;s time.</extracomment>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Helped</source>
        <extracomment>The history&apos;s column that says whether hints or the solution shown were used.</extracomment>
        <translation>Geholpen</translation>
    </message>
    <message>
        <source>Deal code</source>
        <translation>Spelcode</translation>
    </message>
    <message>
        <source>History of games</source>
        <extracomment>The name a screen reader gives the list of the games played.</extracomment>
        <translation>Geschiedenis van de spellen</translation>
    </message>
    <message>
        <source>History of %1, %2 x %3</source>
        <extracomment>Above the history of one picture and grid: %1 is the picture&apos;s name, %2 its columns, %3 its rows.</extracomment>
        <translation>Geschiedenis van %1, %2 x %3</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>Above the history while there is no picture and grid to show it of.</extracomment>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Average of 5: %1</source>
        <extracomment>%1 is the average time (minutes:seconds.tenths), or a dash while there are fewer than 5 games.</extracomment>
        <translation>Gemiddelde van 5: %1</translation>
    </message>
    <message>
        <source>Average of 12: %1</source>
        <extracomment>%1 is the average time (minutes:seconds.tenths), or a dash while there are fewer than 12 games.</extracomment>
        <translation>Gemiddelde van 12: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>In the history&apos;s column &quot;Helped&quot;: hints or the solution shown were used in this game.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No games yet</source>
        <extracomment>Said of the empty list of games by a screen reader.</extracomment>
        <translation>Nog geen spellen</translation>
    </message>
</context>
<context>
    <name>TPuzzle</name>
    <message>
        <source>Please specify a picture filename to load.</source>
        <translation>Geef de bestandsnaam op van een afbeelding om te laden.</translation>
    </message>
</context>
<context>
    <name>TStatusOverlay</name>
    <message>
        <source>Time: %1</source>
        <extracomment>The time played so far, as minutes:seconds.</extracomment>
        <translation>Tijd: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The moves made so far.</extracomment>
        <translation>Zetten: %1</translation>
    </message>
    <message>
        <source>Hint...</source>
        <extracomment>Shown while the game looks for the next move of a hint.</extracomment>
        <translation>Tip...</translation>
    </message>
</context>
<context>
    <name>TTimesChart</name>
    <message>
        <source>Times game after game</source>
        <extracomment>The name a screen reader gives the chart of the times of the games played.</extracomment>
        <translation>Tijden spel na spel</translation>
    </message>
    <message>
        <source>No games yet</source>
        <extracomment>Stands in the empty chart of times, before any game of this picture and grid.</extracomment>
        <translation>Nog geen spellen</translation>
    </message>
    <message>
        <source>best %1</source>
        <extracomment>The legend of the best game&apos;s mark in the chart of times: %1 is its time (minutes:seconds).</extracomment>
        <translation>beste %1</translation>
    </message>
    <message>
        <source>The last %1 of %2 games.</source>
        <extracomment>What the chart of times shows, for a screen reader: the most recent %1 games of %2 in all.</extracomment>
        <translation>De laatste %1 van %2 spellen.</translation>
    </message>
    <message>
        <source>One game.</source>
        <extracomment>What the chart of times shows, for a screen reader, when it shows a single game.</extracomment>
        <translation>Eén spel.</translation>
    </message>
    <message numerus="yes">
        <source>%n games.</source>
        <extracomment>What the chart of times shows, for a screen reader: %n is how many games it shows, 2 or more.</extracomment>
        <translation>
            <numerusform>%n spel.</numerusform>
            <numerusform>%n spellen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best %1, game %2.</source>
        <extracomment>In what the chart of times says: the best time (minutes:seconds) and which game it was, counted from 1 for the first game of the history.</extracomment>
        <translation>Beste tijd %1, spel %2.</translation>
    </message>
    <message>
        <source>Every game with hints.</source>
        <extracomment>In what the chart of times says, when every game was played with hints.</extracomment>
        <translation>Elk spel met tips.</translation>
    </message>
    <message>
        <source>Last %1.</source>
        <extracomment>In what the chart of times says: the time of the latest game (minutes:seconds).</extracomment>
        <translation>Laatste %1.</translation>
    </message>
</context>
<context>
    <name>TfrmBestTimes</name>
    <message>
        <source>%1 (fewest possible %2)</source>
        <extracomment>The fewest moves the player made, and the fewest that deal could be solved in.</extracomment>
        <translation>%1 (minimaal %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n moves in %1, on %2</source>
        <extracomment>The fewest moves&apos; game: its moves, its time (minutes:seconds) and its date.</extracomment>
        <translation>
            <numerusform>%n zet in %1, op %2</numerusform>
            <numerusform>%n zetten in %1, op %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>The grid size, as &quot;4 x 4&quot;.</extracomment>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Beste tijd</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>The moves of the best time&apos;s game.</extracomment>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Minste zetten</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>How many games of this picture and grid were completed.</extracomment>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>When the best time was played.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Wissen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Delete the best times and the history of games of every picture? This cannot be undone.</source>
        <translation>De beste tijden en de geschiedenis van de spellen van alle afbeeldingen wissen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>No game completed yet</source>
        <extracomment>Stands in the empty table of best times.</extracomment>
        <translation>Nog geen spel voltooid</translation>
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
        <translation>De ontwikkelaars van Tessivo</translation>
    </message>
    <message>
        <source>Slide the tiles with the cursor keys or the mouse,</source>
        <extracomment>The first of two lines of one sentence; the second is &quot;try to restore the original picture.&quot;</extracomment>
        <translation>Schuif de stukjes met de pijltjestoetsen of de muis,</translation>
    </message>
    <message>
        <source>try to restore the original picture.</source>
        <extracomment>The second of two lines of one sentence; the first is &quot;Slide the tiles with the cursor keys or the mouse,&quot;</extracomment>
        <translation>en probeer de oorspronkelijke afbeelding te herstellen.</translation>
    </message>
    <message>
        <source>Visit my homepage for more games and programs</source>
        <extracomment>Stands above the home page&apos;s address.</extracomment>
        <translation>Bezoek mijn homepage voor meer spellen en programma&apos;s</translation>
    </message>
    <message>
        <source>You may copy this game freely.</source>
        <translation>Je mag dit spel vrij kopiëren.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Link: Enter opens it in the web browser</source>
        <extracomment>What a screen reader says of the home page&apos;s address, after it.</extracomment>
        <translation>Koppeling: Enter opent hem in de webbrowser</translation>
    </message>
</context>
<context>
    <name>TfrmHowToPlay</name>
    <message>
        <source>How to play</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>Het doel</translation>
    </message>
    <message>
        <source>The picture is cut into tiles and shuffled; the gap is the one tile that shows no part of the picture. Slide the tiles back until the picture is whole again. The clock and the number of moves stand in the top-left corner.</source>
        <translation>De afbeelding wordt in stukjes geknipt en geschud; het gat is het enige stukje dat geen deel van de afbeelding toont. Schuif de stukjes terug tot de afbeelding weer heel is. De klok en het aantal zetten staan in de linkerbovenhoek.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Toetsenbord en muis</translation>
    </message>
    <message>
        <source>The arrow keys (or 8, 2, 4, 6 on the number pad) slide the tile next to the gap into it. A click on any tile in the gap&apos;s row or column slides the whole run of tiles toward the gap.</source>
        <translation>De pijltjestoetsen (of 8, 2, 4, 6 op het numerieke toetsenblok) schuiven het stukje naast het gat in het gat. Een klik op een stukje in dezelfde rij of kolom als het gat schuift dat stukje en alle stukjes ertussen in één keer naar het gat toe.</translation>
    </message>
    <message>
        <source>Taking moves back</source>
        <translation>Zetten terugnemen</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) takes back your last move, a click&apos;s whole run at once; Redo (Ctrl+Shift+Z or Ctrl+Y) makes it again. Restart (F5) plays the same deal again from the start, and can be taken back too. New game (F2) deals afresh.</source>
        <translation>Ongedaan maken (Ctrl+Z) neemt je laatste zet terug, bij een klik de hele rij in één keer; Opnieuw uitvoeren (Ctrl+Shift+Z of Ctrl+Y) voert die zet weer uit. Opnieuw beginnen (F5) speelt hetzelfde geschudde spel nog eens vanaf het begin; ook dat kun je ongedaan maken. Nieuw spel (F2) schudt de stukjes opnieuw.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Hint (H) makes the next move of a solution for you; on boards of up to 16 tiles, hint after hint solves it in the fewest moves possible. A hint counts as a move, and a game helped by one counts as completed but sets no best time.</source>
        <translation>Tip (H) doet de volgende zet van een oplossing voor je; bij een bord met maximaal 16 stukjes lost tip na tip de puzzel op in zo weinig mogelijk zetten. Een tip telt als een zet, en een spel waarbij een tip is gebruikt, telt als voltooid maar levert geen beste tijd op.</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Voorbeeld bekijken</translation>
    </message>
    <message>
        <source>Hold Space to look at the whole picture; let go to see the board again. Game &gt; Peek shows it until your next key or click. A peek is no move, and the clock goes on.</source>
        <translation>Houd de spatiebalk ingedrukt om de hele afbeelding te zien; laat hem los om het bord weer te zien. Spel &gt; Voorbeeld bekijken toont de afbeelding tot je volgende toets of klik. Kijken telt niet als zet, en de klok loopt door.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>For every picture and grid the game keeps your best time, your fewest moves and how many games you completed: Game &gt; Best times (Ctrl+H).</source>
        <translation>Voor elke afbeelding en elk raster houdt het spel je beste tijd, je minste zetten en het aantal voltooide spellen bij: Spel &gt; Beste tijden (Ctrl+H).</translation>
    </message>
    <message>
        <source>Pictures and zoom</source>
        <translation>Afbeeldingen en zoom</translation>
    </message>
    <message>
        <source>Open a picture with Ctrl+O or drop it on the window; Page Up and Page Down step through the pictures of its folder. The Zoom menu shows the board at 25 to 400 %, and Fit to screen (Ctrl+0) fits large photos to your screen. Game &gt; Settings sets the grid, frames, numbers, the border and what the corner shows.</source>
        <translation>Open een afbeelding met Ctrl+O of sleep deze naar het venster; met Page Up en Page Down blader je door de afbeeldingen in dezelfde map. Het menu Zoom toont het bord op 25 tot 400 %, en Aanpassen aan scherm (Ctrl+0) maakt grote foto&apos;s passend voor je scherm. Onder Spel &gt; Instellingen kies je het raster, de kaders, de nummers, de rand en wat er in de hoek staat.</translation>
    </message>
    <message>
        <source>Game &gt; Pictures (Ctrl+P) shows the pictures of the folder as thumbnails, each with its best time at this grid and a folded corner where a game is kept; Enter or a double click opens one.</source>
        <translation>Spel &gt; Afbeeldingen (Ctrl+P) toont de afbeeldingen van de map als miniaturen, elk met de beste tijd bij dit raster en een omgevouwen hoek waar een spel bewaard is; Enter of een dubbelklik opent er een.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Game &gt; Animate slides lets the tiles glide instead of jumping. Game &gt; Keep unfinished game keeps a game you leave and goes on with it at the next start.</source>
        <translation>Spel &gt; Schuifbewegingen animeren laat de stukjes glijden in plaats van springen. Spel &gt; Onvoltooid spel bewaren bewaart een spel dat je niet afmaakt en gaat er bij de volgende start mee verder.</translation>
    </message>
    <message>
        <source>Where things are kept</source>
        <translation>Waar gegevens worden bewaard</translation>
    </message>
    <message>
        <source>Settings: %1&lt;br&gt;Best times: %2</source>
        <translation>Instellingen: %1&lt;br&gt;Beste tijden: %2</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Spelen met een schermlezer</translation>
    </message>
    <message>
        <source>The board is a table a screen reader can read: each cell says its tile&apos;s number and the row and column it belongs in, or that it is the gap, and every move is told as it is made. I, K, J and L move a reading focus up, down, left and right over the cells without sliding anything; Esc puts it away. G tells where the gap is and which tiles stand around it, T tells the time and the moves. Game &gt; Contrast and large numbers draws large numbers, an edged gap and the time and moves on a solid ground.</source>
        <translation>Het speelbord is een tabel die een schermlezer kan voorlezen: elke cel noemt het nummer van zijn stukje en de rij en kolom waar het hoort, of dat hij het gat is, en elke zet wordt gemeld zodra hij gedaan is. I, K, J en L bewegen een leesfocus omhoog, omlaag, naar links en naar rechts over de cellen zonder iets te schuiven; Esc haalt hem weg. G zegt waar het gat is en welke stukjes eromheen staan, T zegt de tijd en de zetten. Spel &gt; Contrast en grote cijfers toont grote cijfers, een omrand gat en de tijd en de zetten op een effen ondergrond.</translation>
    </message>
    <message>
        <source>Deals, pause and the solution</source>
        <translation>Spelcodes, pauze en oplossing</translation>
    </message>
    <message>
        <source>Every deal has a code (Game &gt; Deal code...): Play a deal... or tessivo2 --deal CODE deals the same board on any machine, and Today&apos;s deal gives every player the same board on the same day. Pause (P) stops the clock and covers the board until P or a slide key. Show solution (D) plays the rest of a solution until any key or click; the game then counts as helped. Show distance left tells the fewest moves still needed on boards of up to 16 tiles. Ctrl+N deals a new game, as F2 does.</source>
        <translation>Elk spel heeft een code (Spel &gt; Spelcode...): Spel op code kiezen... of tessivo2 --deal CODE deelt op elke computer hetzelfde bord, en Dagelijks spel geeft iedereen op dezelfde dag hetzelfde bord. Pauze (P) zet de klok stil en bedekt het bord tot P of een schuiftoets. Oplossing tonen (D) speelt de rest van een oplossing tot een toets of klik; het spel telt dan als geholpen. Minimaal aantal zetten toont op borden tot 16 stukken de minste zetten die nog nodig zijn. Ctrl+N deelt een nieuw spel, net als F2.</translation>
    </message>
    <message>
        <source>Below the table stands the history of the picture and grid chosen in it: every game with its date, time, moves, whether it was helped and its deal code, newest first, a chart of the times with the best marked, and the averages of 5 and of 12: the mean time of the last 5 or 12 games without hints, their fastest and slowest left out, as speed players count.</source>
        <translation>Onder de tabel staat de geschiedenis van de daarin gekozen afbeelding en het raster: elk spel met datum, tijd, zetten, of er hulp bij was en de spelcode, het nieuwste eerst, een grafiek van de tijden met de beste gemarkeerd, en de gemiddelden van 5 en van 12: de gemiddelde tijd van de laatste 5 of 12 spellen zonder tips, zonder het snelste en het langzaamste, zoals snelspelers ze tellen.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>All picture files</source>
        <extracomment>A kind of file the open dialog lists, as are the three that follow.</extracomment>
        <translation>Alle afbeeldingen</translation>
    </message>
    <message>
        <source>Bitmap files</source>
        <translation>Bitmapbestanden</translation>
    </message>
    <message>
        <source>JPEG files</source>
        <translation>JPEG-bestanden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <extracomment>The Game menu. Each of its items needs an access key (&amp;) of its own.</extracomment>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <extracomment>Plays the same deal again from the start.</extracomment>
        <translation>Opnieuw &amp;beginnen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>The game makes the next move for the player.</extracomment>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>&amp;Open picture</source>
        <translation>&amp;Afbeelding openen</translation>
    </message>
    <message>
        <source>P&amp;ictures...</source>
        <extracomment>Shows the pictures of the current folder as thumbnails, to open one.</extracomment>
        <translation>A&amp;fbeeldingen...</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Best times...</source>
        <translation>Beste tij&amp;den...</translation>
    </message>
    <message>
        <source>&amp;Keep unfinished game</source>
        <extracomment>A check item: a game not completed is kept when the game ends, and taken up at the next start.</extracomment>
        <translation>Onvoltooid spel be&amp;waren</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Af&amp;sluiten</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Fit to screen</source>
        <extracomment>Scales the picture down until the whole window fits on the screen.</extracomment>
        <translation>&amp;Aanpassen aan scherm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Peek</source>
        <translation>&amp;Voorbeeld bekijken</translation>
    </message>
    <message>
        <source>&amp;Animate slides</source>
        <translation>Schuifbewe&amp;gingen animeren</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Speluitleg</translation>
    </message>
    <message>
        <source>Pre&amp;vious picture</source>
        <extracomment>Opens the previous picture of the current picture&apos;s folder.</extracomment>
        <translation>Vo&amp;rige afbeelding</translation>
    </message>
    <message>
        <source>Ne&amp;xt picture</source>
        <translation>Volgend&amp;e afbeelding</translation>
    </message>
    <message>
        <source>&amp;Contrast and large numbers</source>
        <extracomment>A check item: large tile numbers, a gap that shows in any palette, the time and moves on a solid ground.</extracomment>
        <translation>&amp;Contrast en grote cijfers</translation>
    </message>
    <message>
        <source>Deal code</source>
        <translation>Spelcode</translation>
    </message>
    <message>
        <source>This game was not dealt from a code, so it has none.</source>
        <translation>Dit spel is niet uit een code gedeeld en heeft er dus geen.</translation>
    </message>
    <message>
        <source>Anyone who plays this code gets the same board, on any picture:</source>
        <extracomment>Above the code of the deal being played.</extracomment>
        <translation>Wie deze code speelt, krijgt hetzelfde bord, op elke afbeelding:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the deal code to the clipboard.</extracomment>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Play a deal</source>
        <extracomment>Asks for a deal code; &quot;today&quot; is the word ReadDealRequest takes, in English.</extracomment>
        <translation>Spel op code kiezen</translation>
    </message>
    <message>
        <source>Deal code (or &quot;today&quot; for today&apos;s deal):</source>
        <translation>Spelcode (of &quot;today&quot; voor het dagelijkse spel):</translation>
    </message>
    <message>
        <source>Pla&amp;y a deal...</source>
        <extracomment>Asks for a deal code and deals that board.</extracomment>
        <translation>Spel op code &amp;kiezen...</translation>
    </message>
    <message>
        <source>Today&apos;s dea&amp;l</source>
        <extracomment>The same deal for every player on the same day, at the grid played.</extracomment>
        <translation>Dageli&amp;jks spel</translation>
    </message>
    <message>
        <source>&amp;Deal code...</source>
        <extracomment>Shows the code of the deal being played.</extracomment>
        <translation>S&amp;pelcode...</translation>
    </message>
    <message>
        <source>Pause &amp;game</source>
        <extracomment>A check item: the clock stops and the board is covered until the player goes on.</extracomment>
        <translation>Pau&amp;ze</translation>
    </message>
    <message>
        <source>Sho&amp;w solution</source>
        <extracomment>The game plays the rest of the solution, slide after slide, until any key or click.</extracomment>
        <translation>Op&amp;lossing tonen</translation>
    </message>
    <message>
        <source>Fewest moves left: %1</source>
        <extracomment>Below the time and moves: the fewest moves that still solve the board; &quot;...&quot; while it is worked out.</extracomment>
        <translation>Minste zetten te gaan: %1</translation>
    </message>
    <message>
        <source>Show distance le&amp;ft</source>
        <extracomment>A check item: the fewest moves still needed, below the time and moves, on boards of up to 16 tiles.</extracomment>
        <translation>&amp;Minimaal aantal zetten</translation>
    </message>
</context>
<context>
    <name>TfrmPictures</name>
    <message>
        <source>Best %1</source>
        <extracomment>Under a picture of the album: its best time at the grid played now (minutes:seconds).</extracomment>
        <translation>Beste tijd %1</translation>
    </message>
    <message>
        <source>%1 (a game is kept)</source>
        <extracomment>The tip of a picture in the album: its name, and that an unfinished game is kept on it.</extracomment>
        <translation>%1 (er is een spel bewaard)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>The album&apos;s title: the pictures of a folder, as thumbnails.</extracomment>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <extracomment>Chooses another folder of pictures for the album.</extracomment>
        <translation>&amp;Map...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Opens the picture chosen in the album, as Open picture does.</extracomment>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Kies een map met afbeeldingen</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <extracomment>The title of the group that holds the grid size.</extracomment>
        <translation>Puzzel</translation>
    </message>
    <message>
        <source>Grid size</source>
        <extracomment>Followed by two boxes: the number of columns &quot;x&quot; the number of rows.</extracomment>
        <translation>Rastergrootte</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Show grid</source>
        <extracomment>Draws a frame around each tile.</extracomment>
        <translation>Raster tonen</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <extracomment>Draws each tile&apos;s number on it.</extracomment>
        <translation>Nummers tonen</translation>
    </message>
    <message>
        <source>Show time played</source>
        <translation>Speeltijd tonen</translation>
    </message>
    <message>
        <source>Show nr. of moves</source>
        <extracomment>Shows the number of moves made so far.</extracomment>
        <translation>Aantal zetten tonen</translation>
    </message>
    <message>
        <source>Border size</source>
        <extracomment>A slider follows: the width of the uncut picture around the tiles, as a percentage.</extracomment>
        <translation>Randbreedte</translation>
    </message>
    <message>
        <source>Grid size, columns</source>
        <extracomment>A screen reader&apos;s name for the first grid box.</extracomment>
        <translation>Rastergrootte, kolommen</translation>
    </message>
    <message>
        <source>Grid size, rows</source>
        <extracomment>A screen reader&apos;s name for the second grid box.</extracomment>
        <translation>Rastergrootte, rijen</translation>
    </message>
</context>
</TS>
