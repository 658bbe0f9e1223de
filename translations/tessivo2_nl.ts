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
        <source>Delete the best times of every picture? This cannot be undone.</source>
        <translation>De beste tijden van alle afbeeldingen wissen? Dit kan niet ongedaan worden gemaakt.</translation>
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
        <source>The picture is cut into tiles and shuffled; the black tile is the gap. Slide the tiles back until the picture is whole again. The clock and the number of moves stand in the top-left corner.</source>
        <translation>De afbeelding wordt in stukjes geknipt en geschud; het zwarte stukje is het gat. Schuif de stukjes terug tot de afbeelding weer heel is. De klok en het aantal zetten staan in de linkerbovenhoek.</translation>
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
        <source>Previous picture</source>
        <extracomment>Opens the previous picture of the current picture&apos;s folder.</extracomment>
        <translation>Vorige afbeelding</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Volgende afbeelding</translation>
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
</context>
</TS>
