<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Application</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
</context>
<context>
    <name>CompletionBox</name>
    <message>
        <source>Well done!</source>
        <extracomment>The caption of the box shown when the picture is whole again.</extracomment>
        <translation>Ben fatto!</translation>
    </message>
    <message>
        <source>Puzzle completed!</source>
        <translation>Puzzle completato!</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>The time the game took, as minutes:seconds.</extracomment>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The moves the game took.</extracomment>
        <translation>Mosse: %1</translation>
    </message>
</context>
<context>
    <name>Deals</name>
    <message>
        <source>A deal code has no &quot;%1&quot; (character %2): it is made of the digits 2 to 9 and the letters A to Z without I, L and O.</source>
        <extracomment>%1 is the character typed, %2 its place in the text (1 for the first).</extracomment>
        <translation>Un codice di partita non contiene «%1» (carattere %2): è fatto delle cifre da 2 a 9 e delle lettere dalla A alla Z senza I, L e O.</translation>
    </message>
    <message>
        <source>A deal code has 12 letters and digits; this one has %1.</source>
        <extracomment>%1 is how many letters and digits the text typed has.</extracomment>
        <translation>Un codice di partita ha 12 lettere e cifre; questo ne ha %1.</translation>
    </message>
    <message>
        <source>This deal code has a typing error: compare it letter by letter with the one given.</source>
        <translation>Questo codice di partita contiene un errore di battitura: confrontalo lettera per lettera con quello ricevuto.</translation>
    </message>
    <message>
        <source>This deal code is for a grid this game does not have: 2 to 15 columns and rows.</source>
        <translation>Questo codice di partita è per una griglia che questo gioco non ha: da 2 a 15 colonne e righe.</translation>
    </message>
    <message>
        <source>Not counted: the deal came out solved.</source>
        <translation>Non conteggiata: la partita è stata distribuita già risolta.</translation>
    </message>
    <message>
        <source>Not counted for a best: the game was helped.</source>
        <translation>Nessun record: la partita ha avuto aiuto.</translation>
    </message>
    <message>
        <source>New best time and fewest moves!</source>
        <translation>Nuovo tempo migliore e meno mosse!</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nuovo tempo migliore!</translation>
    </message>
    <message>
        <source>New fewest moves!</source>
        <translation>Nuovo record di meno mosse!</translation>
    </message>
    <message>
        <source>You made the fewest possible moves: %1.</source>
        <translation>Hai fatto il minor numero di mosse possibile: %1.</translation>
    </message>
    <message>
        <source>Fewest possible moves: %1.</source>
        <translation>Meno mosse possibili: %1.</translation>
    </message>
    <message>
        <source>Deal code: %1</source>
        <extracomment>%1 is the code that deals the same board again, as &quot;44KD-YKKA-S4KH&quot;.</extracomment>
        <translation>Codice di partita: %1</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>Shown when a box for a number holds a text that is not a whole number; %1 is that text.</extracomment>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The unfinished game kept in %1 could not be read (%2), and a new game is dealt.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read.</extracomment>
        <translation>Impossibile leggere la partita non finita conservata in %1 (%2): viene mescolata una nuova partita.</translation>
    </message>
    <message>
        <source>The unfinished game kept in %1 could not be read (%2). The file has been renamed to %3, and a new game is dealt.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>Impossibile leggere la partita non finita conservata in %1 (%2). Il file è stato rinominato in %3 e viene mescolata una nuova partita.</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>Why a file could not be read: %1 is what is wrong with its JSON, %2 where.</extracomment>
        <translation>%1 al byte %2</translation>
    </message>
    <message>
        <source>it is not a kept game</source>
        <extracomment>Why the file of the unfinished game could not be read.</extracomment>
        <translation>non è una partita conservata</translation>
    </message>
    <message>
        <source>it has a wrong &quot;%1&quot;</source>
        <extracomment>Why the file of the unfinished game could not be read: %1 is the name of one of its fields, which stays as it is.</extracomment>
        <translation>il suo campo «%1» è errato</translation>
    </message>
    <message>
        <source>The unfinished games in %1 were kept by a later version of the game. They are left exactly as they are, and no game is kept there by this version.</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>Le partite non finite in %1 sono state conservate da una versione più recente del gioco. Restano esattamente come sono, e questa versione non vi conserva alcuna partita.</translation>
    </message>
    <message>
        <source>The unfinished game on %1 stays kept until the picture can be opened again.</source>
        <extracomment>%1 is the picture&apos;s full path.</extracomment>
        <translation>La partita non finita su %1 resta conservata finché l’immagine non si potrà aprire di nuovo.</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;immagine bitmap non è valida</translation>
    </message>
    <message>
        <source>JPEG file has too many scans</source>
        <translation>Il file JPEG ha troppe scansioni</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the number of the error as libjpeg, the JPEG decoder, counts its errors.</extracomment>
        <translation>Errore JPEG n. %1</translation>
    </message>
    <message>
        <source>Picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height.</extracomment>
        <translation>L&apos;immagine è troppo grande (%1 x %2 pixel)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the file&apos;s name, as the player gave it.</extracomment>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <extracomment>%1 is the extension of the file&apos;s name, after its last dot.</extracomment>
        <translation>Estensione del file immagine sconosciuta (.%1)</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a TBitmap</source>
        <extracomment>%1 is the kind of picture the file holds, TIcon or TMetafile, which the game cannot show: it shows bitmaps (TBitmap) only. TIcon, TMetafile and TBitmap are names of the program&apos;s parts and stay as they are.</extracomment>
        <translation>Impossibile assegnare un %1 a un TBitmap</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>L&apos;immagine dell&apos;icona non è valida</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Il metafile non è valido</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>The best times in %1 were saved by a later version of the game (their layout is version %2). They are left exactly as they are: this version cannot read them, and the best times of this session are not saved.</source>
        <extracomment>%1 is the file&apos;s full path, %2 the number of the file&apos;s layout.</extracomment>
        <translation>I tempi migliori in %1 sono stati salvati da una versione più recente del gioco (il loro formato è la versione %2). Restano esattamente come sono: questa versione non può leggerli e i tempi migliori di questa sessione non vengono salvati.</translation>
    </message>
    <message>
        <source>The best times in %1 could not be read (%2). The file has been renamed to %3, and the best times start afresh.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>Impossibile leggere i tempi migliori in %1 (%2). Il file è stato rinominato in %3 e i tempi migliori ripartono da zero.</translation>
    </message>
    <message>
        <source>The best times in %1 could not be read (%2), and the file could not be renamed to %3. No best times are saved until it can be.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it was to have.</extracomment>
        <translation>Impossibile leggere i tempi migliori in %1 (%2) e impossibile rinominare il file in %3. Nessun tempo migliore viene salvato finché non sarà possibile.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the best times in %1 could not be read (%2) and were left out; the others are kept. The file as it was is kept as %3.</source>
        <extracomment>%n records of the file were left out; %1 is the file&apos;s full path, %2 why the first of them could not be read, %3 the name of the copy.</extracomment>
        <translation>
            <numerusform>Impossibile leggere %n dei tempi migliori in %1 (%2): è stato tralasciato, gli altri sono conservati. Il file com&apos;era è conservato come %3.</numerusform>
            <numerusform>Impossibile leggere %n dei tempi migliori in %1 (%2): sono stati tralasciati, gli altri sono conservati. Il file com&apos;era è conservato come %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the best times in %1 could not be read (%2) and were left out, and a copy of the file as it was could not be kept as %3. No best times are saved until it can be.</source>
        <extracomment>%n records of the file were left out; %1 is the file&apos;s full path, %2 why the first of them could not be read, %3 the name the copy was to have.</extracomment>
        <translation>
            <numerusform>Impossibile leggere %n dei tempi migliori in %1 (%2): è stato tralasciato, e non è stato possibile conservare una copia del file com&apos;era come %3. Nessun tempo migliore viene salvato finché non sarà possibile.</numerusform>
            <numerusform>Impossibile leggere %n dei tempi migliori in %1 (%2): sono stati tralasciati, e non è stato possibile conservare una copia del file com&apos;era come %3. Nessun tempo migliore viene salvato finché non sarà possibile.</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 has a wrong &quot;%2&quot;</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file, %2 the name of one of its fields, which stays as it is.</extracomment>
        <translation>il record %1 ha un campo «%2» errato</translation>
    </message>
    <message>
        <source>record %1 is not a record</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file.</extracomment>
        <translation>il record %1 non è un record valido</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>Why a file could not be read: %1 is what is wrong with its JSON, %2 where.</extracomment>
        <translation>%1 al byte %2</translation>
    </message>
    <message>
        <source>it is not a list of records</source>
        <extracomment>Why the best times file could not be read.</extracomment>
        <translation>non è un elenco di record</translation>
    </message>
    <message>
        <source>record %1 repeats an earlier one</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file.</extracomment>
        <translation>il record %1 ripete uno precedente</translation>
    </message>
    <message>
        <source>game %1 of the history has a wrong &quot;%2&quot;</source>
        <extracomment>Why the best times file could not be read: %1 is the place of a game in the file&apos;s history of games, %2 the name of one of its fields, which stays as it is.</extracomment>
        <translation>la partita %1 della cronologia ha un campo «%2» errato</translation>
    </message>
    <message>
        <source>game %1 of the history is not a game</source>
        <extracomment>Why the best times file could not be read: %1 is the place of a game in the file&apos;s history of games.</extracomment>
        <translation>la partita %1 della cronologia non è una partita valida</translation>
    </message>
    <message>
        <source>the history is not a list of games</source>
        <extracomment>Why the best times file could not be read: its history of games is not a list.</extracomment>
        <translation>la cronologia non è un elenco di partite</translation>
    </message>
</context>
<context>
    <name>TBoardReader</name>
    <message>
        <source>Board</source>
        <extracomment>The board, as a screen reader names it.</extracomment>
        <translation>Tavoliere</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>A cell of the board that holds no tile.</extracomment>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A tile in its own cell; %1 is its number.</extracomment>
        <translation>%1, al suo posto</translation>
    </message>
    <message>
        <source>%1, belongs in row %2, column %3</source>
        <extracomment>A tile&apos;s number, and the row and column of the cell it belongs in, counted from 1.</extracomment>
        <translation>%1, va nella riga %2, colonna %3</translation>
    </message>
    <message>
        <source>%1 of %2 tiles in place</source>
        <extracomment>How many of the board&apos;s tiles stand in their own cells.</extracomment>
        <translation>%1 tessere su %2 al loro posto</translation>
    </message>
    <message>
        <source>Gap in row %1, column %2</source>
        <extracomment>Where the gap is, counted from 1.</extracomment>
        <translation>Vuoto nella riga %1, colonna %2</translation>
    </message>
    <message>
        <source>above it: %1</source>
        <extracomment>The number of the tile above the gap; the Down arrow slides it into the gap.</extracomment>
        <translation>sopra: %1</translation>
    </message>
    <message>
        <source>below it: %1</source>
        <extracomment>The number of the tile below the gap; the Up arrow slides it into the gap.</extracomment>
        <translation>sotto: %1</translation>
    </message>
    <message>
        <source>left of it: %1</source>
        <extracomment>The number of the tile left of the gap; the Right arrow slides it into the gap.</extracomment>
        <translation>a sinistra: %1</translation>
    </message>
    <message>
        <source>right of it: %1</source>
        <extracomment>The number of the tile right of the gap; the Left arrow slides it into the gap.</extracomment>
        <translation>a destra: %1</translation>
    </message>
    <message>
        <source>Time: %1, moves: %2.</source>
        <extracomment>The time played (minutes:seconds) and the moves made, read out on request.</extracomment>
        <translation>Tempo: %1, mosse: %2.</translation>
    </message>
    <message>
        <source>%1 slid right</source>
        <extracomment>%1 is a tile&apos;s number, or several numbers, as &quot;7, 8&quot;; so are the next three.</extracomment>
        <translation>%1 spostata a destra</translation>
    </message>
    <message>
        <source>%1 slid left</source>
        <translation>%1 spostata a sinistra</translation>
    </message>
    <message>
        <source>%1 slid down</source>
        <translation>%1 spostata in basso</translation>
    </message>
    <message>
        <source>%1 slid up</source>
        <translation>%1 spostata in alto</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>%1 is what the hint slid, as &quot;7 slid left&quot;.</extracomment>
        <translation>Suggerimento: %1</translation>
    </message>
    <message>
        <source>Taken back: %1</source>
        <extracomment>%1 is what taking the move back slid, as &quot;7 slid right&quot;.</extracomment>
        <translation>Annullato: %1</translation>
    </message>
    <message>
        <source>Well done! Time: %1, moves: %2.</source>
        <extracomment>Told when the picture is whole: the time (minutes:seconds) and the moves.</extracomment>
        <translation>Ben fatto! Tempo: %1, mosse: %2.</translation>
    </message>
    <message>
        <source>New game, %1 by %2</source>
        <extracomment>A new deal: the board&apos;s columns and rows.</extracomment>
        <translation>Nuova partita, %1 per %2</translation>
    </message>
    <message>
        <source>Restarted</source>
        <translation>Ricominciata</translation>
    </message>
    <message>
        <source>Restart taken back</source>
        <translation>Ripartenza annullata</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>The picture is too large to show at %1% (%2 x %3 pixels)</source>
        <extracomment>%1% is the zoom, as &quot;400%&quot;; %2 x %3 are the width and height the board would have.</extracomment>
        <translation>L&apos;immagine è troppo grande per essere mostrata al %1% (%2 x %3 pixel)</translation>
    </message>
</context>
<context>
    <name>THistoryPanel</name>
    <message>
        <source>The mean time of the last %1 games played without hints, leaving out the fastest and the slowest of them. Games with hints are not counted.</source>
        <extracomment>The tooltip of an average of the times: %1 is how many of the last games it takes.</extracomment>
        <translation>Il tempo medio delle ultime %1 partite giocate senza suggerimenti, escluse la più veloce e la più lenta. Le partite con suggerimenti non contano.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The history&apos;s column of when each game was completed.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The history&apos;s column of each game&apos;s time.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Helped</source>
        <extracomment>The history&apos;s column that says whether hints or the solution shown were used.</extracomment>
        <translation>Aiutata</translation>
    </message>
    <message>
        <source>Deal code</source>
        <translation>Codice della partita</translation>
    </message>
    <message>
        <source>History of games</source>
        <extracomment>The name a screen reader gives the list of the games played.</extracomment>
        <translation>Cronologia delle partite</translation>
    </message>
    <message>
        <source>History of %1, %2 x %3</source>
        <extracomment>Above the history of one picture and grid: %1 is the picture&apos;s name, %2 its columns, %3 its rows.</extracomment>
        <translation>Cronologia di %1, %2 x %3</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>Above the history while there is no picture and grid to show it of.</extracomment>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Average of 5: %1</source>
        <extracomment>%1 is the average time (minutes:seconds.tenths), or a dash while there are fewer than 5 games.</extracomment>
        <translation>Media di 5: %1</translation>
    </message>
    <message>
        <source>Average of 12: %1</source>
        <extracomment>%1 is the average time (minutes:seconds.tenths), or a dash while there are fewer than 12 games.</extracomment>
        <translation>Media di 12: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>In the history&apos;s column &quot;Helped&quot;: hints or the solution shown were used in this game.</extracomment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No games yet</source>
        <extracomment>Said of the empty list of games by a screen reader.</extracomment>
        <translation>Ancora nessuna partita</translation>
    </message>
</context>
<context>
    <name>TPuzzle</name>
    <message>
        <source>Please specify a picture filename to load.</source>
        <translation>Specificare il nome del file dell&apos;immagine da caricare.</translation>
    </message>
</context>
<context>
    <name>TStatusOverlay</name>
    <message>
        <source>Time: %1</source>
        <extracomment>The time played so far, as minutes:seconds.</extracomment>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The moves made so far.</extracomment>
        <translation>Mosse: %1</translation>
    </message>
    <message>
        <source>Hint...</source>
        <extracomment>Shown while the game looks for the next move of a hint.</extracomment>
        <translation>Suggerimento...</translation>
    </message>
</context>
<context>
    <name>TTimesChart</name>
    <message>
        <source>Times game after game</source>
        <extracomment>The name a screen reader gives the chart of the times of the games played.</extracomment>
        <translation>Tempi partita dopo partita</translation>
    </message>
    <message>
        <source>No games yet</source>
        <extracomment>Stands in the empty chart of times, before any game of this picture and grid.</extracomment>
        <translation>Ancora nessuna partita</translation>
    </message>
    <message>
        <source>best %1</source>
        <extracomment>The legend of the best game&apos;s mark in the chart of times: %1 is its time (minutes:seconds).</extracomment>
        <translation>migliore %1</translation>
    </message>
    <message>
        <source>The last %1 of %2 games.</source>
        <extracomment>What the chart of times shows, for a screen reader: the most recent %1 games of %2 in all.</extracomment>
        <translation>Le ultime %1 di %2 partite.</translation>
    </message>
    <message>
        <source>One game.</source>
        <extracomment>What the chart of times shows, for a screen reader, when it shows a single game.</extracomment>
        <translation>Una partita.</translation>
    </message>
    <message numerus="yes">
        <source>%n games.</source>
        <extracomment>What the chart of times shows, for a screen reader: %n is how many games it shows, 2 or more.</extracomment>
        <translation>
            <numerusform>%n partita.</numerusform>
            <numerusform>%n partite.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best %1, game %2.</source>
        <extracomment>In what the chart of times says: the best time (minutes:seconds) and which game it was, counted from 1 for the first game of the history.</extracomment>
        <translation>Tempo migliore %1, partita %2.</translation>
    </message>
    <message>
        <source>Every game with hints.</source>
        <extracomment>In what the chart of times says, when every game was played with hints.</extracomment>
        <translation>Tutte le partite con suggerimenti.</translation>
    </message>
    <message>
        <source>Last %1.</source>
        <extracomment>In what the chart of times says: the time of the latest game (minutes:seconds).</extracomment>
        <translation>Ultima %1.</translation>
    </message>
</context>
<context>
    <name>TfrmBestTimes</name>
    <message>
        <source>%1 (fewest possible %2)</source>
        <extracomment>The fewest moves the player made, and the fewest that deal could be solved in.</extracomment>
        <translation>%1 (minimo possibile %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n moves in %1, on %2</source>
        <extracomment>The fewest moves&apos; game: its moves, its time (minutes:seconds) and its date.</extracomment>
        <translation>
            <numerusform>%n mossa in %1, il %2</numerusform>
            <numerusform>%n mosse in %1, il %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Tempi migliori</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>The grid size, as &quot;4 x 4&quot;.</extracomment>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Tempo migliore</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>The moves of the best time&apos;s game.</extracomment>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Meno mosse</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>How many games of this picture and grid were completed.</extracomment>
        <translation>Completate</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>When the best time was played.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Cancella...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Delete the best times and the history of games of every picture? This cannot be undone.</source>
        <translation>Cancellare i tempi migliori e la cronologia delle partite di tutte le immagini? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>No game completed yet</source>
        <extracomment>Stands in the empty table of best times.</extracomment>
        <translation>Ancora nessuna partita completata</translation>
    </message>
</context>
<context>
    <name>TfrmHelpAbout</name>
    <message>
        <source>Info</source>
        <extracomment>The title of the about box.</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The Tessivo developers</source>
        <extracomment>The holder of the copyright, after the copyright sign and the year.</extracomment>
        <translation>Gli sviluppatori di Tessivo</translation>
    </message>
    <message>
        <source>Slide the tiles with the cursor keys or the mouse,</source>
        <extracomment>The first of two lines of one sentence; the second is &quot;try to restore the original picture.&quot;</extracomment>
        <translation>Sposta le tessere con i tasti freccia o il mouse,</translation>
    </message>
    <message>
        <source>try to restore the original picture.</source>
        <extracomment>The second of two lines of one sentence; the first is &quot;Slide the tiles with the cursor keys or the mouse,&quot;</extracomment>
        <translation>e cerca di ricomporre l&apos;immagine originale.</translation>
    </message>
    <message>
        <source>Visit my homepage for more games and programs</source>
        <extracomment>Stands above the home page&apos;s address.</extracomment>
        <translation>Altri giochi e programmi sul mio sito web</translation>
    </message>
    <message>
        <source>You may copy this game freely.</source>
        <translation>Questo gioco può essere copiato liberamente.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Link: Enter opens it in the web browser</source>
        <extracomment>What a screen reader says of the home page&apos;s address, after it.</extracomment>
        <translation>Collegamento: Invio lo apre nel browser</translation>
    </message>
</context>
<context>
    <name>TfrmHowToPlay</name>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>Lo scopo</translation>
    </message>
    <message>
        <source>The picture is cut into tiles and shuffled; the gap is the one tile that shows no part of the picture. Slide the tiles back until the picture is whole again. The clock and the number of moves stand in the top-left corner.</source>
        <translation>L&apos;immagine viene tagliata in tessere e mescolata; lo spazio vuoto è l&apos;unica tessera che non mostra nessuna parte dell&apos;immagine. Fai scorrere le tessere finché l&apos;immagine non torna intera. Il tempo e il numero di mosse sono indicati nell&apos;angolo in alto a sinistra.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Tastiera e mouse</translation>
    </message>
    <message>
        <source>The arrow keys (or 8, 2, 4, 6 on the number pad) slide the tile next to the gap into it. A click on any tile in the gap&apos;s row or column slides the whole run of tiles toward the gap.</source>
        <translation>I tasti freccia (o 8, 2, 4, 6 del tastierino numerico) spostano nello spazio vuoto la tessera accanto. Un clic su una tessera nella riga o nella colonna dello spazio vuoto sposta verso di esso quella tessera e tutte quelle in mezzo.</translation>
    </message>
    <message>
        <source>Taking moves back</source>
        <translation>Annullare le mosse</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) takes back your last move, a click&apos;s whole run at once; Redo (Ctrl+Shift+Z or Ctrl+Y) makes it again. Restart (F5) plays the same deal again from the start, and can be taken back too. New game (F2) deals afresh.</source>
        <translation>Annulla (Ctrl+Z) revoca l&apos;ultima mossa (per un clic, tutta la fila in una volta); Ripeti (Ctrl+Maiusc+Z o Ctrl+Y) la rifà. Ricomincia (F5) rigioca la stessa disposizione dall&apos;inizio, e anche questo si può annullare. Nuova partita (F2) mescola di nuovo.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Hint (H) makes the next move of a solution for you; on boards of up to 16 tiles, hint after hint solves it in the fewest moves possible. A hint counts as a move, and a game helped by one counts as completed but sets no best time.</source>
        <translation>Suggerimento (H) esegue per te la mossa successiva di una soluzione; su griglie fino a 16 tessere, un suggerimento dopo l&apos;altro risolve il puzzle con il minor numero possibile di mosse. Un suggerimento conta come una mossa, e una partita aiutata da suggerimenti conta come completata, ma non stabilisce un tempo migliore.</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Vedi l&apos;immagine intera</translation>
    </message>
    <message>
        <source>Hold Space to look at the whole picture; let go to see the board again. Game &gt; Peek shows it until your next key or click. A peek is no move, and the clock goes on.</source>
        <translation>Tieni premuta la barra spaziatrice per vedere l&apos;immagine intera; rilasciala per tornare all&apos;area di gioco. Gioco &gt; Vedi l&apos;immagine intera la mostra fino al prossimo tasto o clic. Guardare l&apos;immagine non conta come mossa, e il tempo continua a scorrere.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Tempi migliori</translation>
    </message>
    <message>
        <source>For every picture and grid the game keeps your best time, your fewest moves and how many games you completed: Game &gt; Best times (Ctrl+H).</source>
        <translation>Per ogni immagine e griglia il gioco conserva il tuo tempo migliore, il tuo minor numero di mosse e quante partite hai completato: Gioco &gt; Tempi migliori (Ctrl+H).</translation>
    </message>
    <message>
        <source>Pictures and zoom</source>
        <translation>Immagini e zoom</translation>
    </message>
    <message>
        <source>Open a picture with Ctrl+O or drop it on the window; Page Up and Page Down step through the pictures of its folder. The Zoom menu shows the board at 25 to 400 %, and Fit to screen (Ctrl+0) fits large photos to your screen. Game &gt; Settings sets the grid, frames, numbers, the border and what the corner shows.</source>
        <translation>Apri un&apos;immagine con Ctrl+O o trascinala sulla finestra; con i tasti Pag su e Pag giù scorri le immagini della stessa cartella. Il menu Zoom mostra l&apos;area di gioco dal 25 al 400 %, e Adatta allo schermo (Ctrl+0) adatta le foto grandi al tuo schermo. In Gioco &gt; Impostazioni scegli la griglia, le cornici, i numeri, il bordo e cosa mostra l&apos;angolo.</translation>
    </message>
    <message>
        <source>Game &gt; Pictures (Ctrl+P) shows the pictures of the folder as thumbnails, each with its best time at this grid and a folded corner where a game is kept; Enter or a double click opens one.</source>
        <translation>Gioco &gt; Immagini (Ctrl+P) mostra le immagini della cartella in miniatura, ognuna con il suo tempo migliore per questa griglia e un angolo piegato se vi è conservata una partita; Invio o un doppio clic ne apre una.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Game &gt; Animate slides lets the tiles glide instead of jumping. Game &gt; Keep unfinished game keeps a game you leave and goes on with it at the next start.</source>
        <translation>Con Gioco &gt; Anima le tessere, le tessere scivolano invece di saltare. Con Gioco &gt; Conserva partita non finita, la partita che lasci viene conservata e ripresa al prossimo avvio.</translation>
    </message>
    <message>
        <source>Where things are kept</source>
        <translation>Dove vengono salvati i dati</translation>
    </message>
    <message>
        <source>Settings: %1&lt;br&gt;Best times: %2</source>
        <translation>Impostazioni: %1&lt;br&gt;Tempi migliori: %2</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Giocare con un lettore di schermo</translation>
    </message>
    <message>
        <source>The board is a table a screen reader can read: each cell says its tile&apos;s number and the row and column it belongs in, or that it is the gap, and every move is told as it is made. I, K, J and L move a reading focus up, down, left and right over the cells without sliding anything; Esc puts it away. G tells where the gap is and which tiles stand around it, T tells the time and the moves. Game &gt; Contrast and large numbers draws large numbers, an edged gap and the time and moves on a solid ground.</source>
        <translation>Il tavoliere è una tabella che un lettore di schermo può leggere: ogni casella dice il numero della sua tessera e la riga e la colonna a cui appartiene, oppure che è il vuoto, e ogni mossa viene annunciata appena fatta. I, K, J e L spostano un cursore di lettura in alto, in basso, a sinistra e a destra sulle caselle senza spostare nulla; Esc lo toglie. G dice dov&apos;è il vuoto e quali tessere lo circondano, T dice il tempo e le mosse. Gioco &gt; Alto contrasto e numeri grandi mostra numeri grandi, un vuoto bordato e il tempo e le mosse su uno sfondo pieno.</translation>
    </message>
    <message>
        <source>Deals, pause and the solution</source>
        <translation>Partite, pausa e soluzione</translation>
    </message>
    <message>
        <source>Every deal has a code (Game &gt; Deal code...): Play a deal... or tessivo2 --deal CODE deals the same board on any machine, and Today&apos;s deal gives every player the same board on the same day. Pause (P) stops the clock and covers the board until P or a slide key. Show solution (D) plays the rest of a solution until any key or click; the game then counts as helped. Show distance left tells the fewest moves still needed on boards of up to 16 tiles. Ctrl+N deals a new game, as F2 does.</source>
        <translation>Ogni partita ha un codice (Gioco &gt; Codice di questa partita...): Richiama una partita... o tessivo2 --deal CODICE distribuisce la stessa tavola su qualsiasi computer, e Sfida del giorno dà a tutti la stessa tavola nello stesso giorno. Blocca il gioco (P) ferma l&apos;orologio e copre la tavola fino a P o a un tasto di spostamento. Mostra la soluzione (D) gioca il resto di una soluzione fino a un tasto o un clic; la partita conta allora come aiutata. Mosse che mancano indica le mosse minime ancora necessarie sulle tavole fino a 16 tessere. Ctrl+N distribuisce una nuova partita, come F2.</translation>
    </message>
    <message>
        <source>Below the table stands the history of the picture and grid chosen in it: every game with its date, time, moves, whether it was helped and its deal code, newest first, a chart of the times with the best marked, and the averages of 5 and of 12: the mean time of the last 5 or 12 games without hints, their fastest and slowest left out, as speed players count.</source>
        <translation>Sotto la tabella c&apos;è la cronologia dell&apos;immagine e della griglia scelte: ogni partita con data, tempo, mosse, se è stata aiutata e il suo codice della partita, la più recente per prima, un grafico dei tempi con il migliore segnato, e le medie di 5 e di 12: il tempo medio delle ultime 5 o 12 partite senza suggerimenti, escluse la più veloce e la più lenta, come le contano i giocatori di velocità.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>All picture files</source>
        <extracomment>A kind of file the open dialog lists, as are the three that follow.</extracomment>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <source>Bitmap files</source>
        <translation>File bitmap</translation>
    </message>
    <message>
        <source>JPEG files</source>
        <translation>File JPEG</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <extracomment>The Game menu. Each of its items needs an access key (&amp;) of its own.</extracomment>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <extracomment>Plays the same deal again from the start.</extracomment>
        <translation>&amp;Ricomincia</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ri&amp;peti</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>The game makes the next move for the player.</extracomment>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>&amp;Open picture</source>
        <translation>Apri &amp;immagine</translation>
    </message>
    <message>
        <source>P&amp;ictures...</source>
        <extracomment>Shows the pictures of the current folder as thumbnails, to open one.</extracomment>
        <translation>Imma&amp;gini...</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Imp&amp;ostazioni</translation>
    </message>
    <message>
        <source>&amp;Best times...</source>
        <translation>&amp;Tempi migliori...</translation>
    </message>
    <message>
        <source>&amp;Keep unfinished game</source>
        <extracomment>A check item: a game not completed is kept when the game ends, and taken up at the next start.</extracomment>
        <translation>&amp;Conserva partita non finita</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Fit to screen</source>
        <extracomment>Scales the picture down until the whole window fits on the screen.</extracomment>
        <translation>&amp;Adatta allo schermo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Peek</source>
        <translation>&amp;Vedi l&apos;immagine intera</translation>
    </message>
    <message>
        <source>&amp;Animate slides</source>
        <translation>Ani&amp;ma le tessere</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>Pre&amp;vious picture</source>
        <extracomment>Opens the previous picture of the current picture&apos;s folder.</extracomment>
        <translation>Immagine prece&amp;dente</translation>
    </message>
    <message>
        <source>Ne&amp;xt picture</source>
        <translation>Immagine s&amp;uccessiva</translation>
    </message>
    <message>
        <source>&amp;Contrast and large numbers</source>
        <extracomment>A check item: large tile numbers, a gap that shows in any palette, the time and moves on a solid ground.</extracomment>
        <translation>A&amp;lto contrasto e numeri grandi</translation>
    </message>
    <message>
        <source>Deal code</source>
        <translation>Codice della partita</translation>
    </message>
    <message>
        <source>This game was not dealt from a code, so it has none.</source>
        <translation>Questa partita non è stata distribuita da un codice, quindi non ne ha uno.</translation>
    </message>
    <message>
        <source>Anyone who plays this code gets the same board, on any picture:</source>
        <extracomment>Above the code of the deal being played.</extracomment>
        <translation>Chi gioca questo codice ottiene la stessa tavola, con qualsiasi immagine:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the deal code to the clipboard.</extracomment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Play a deal</source>
        <extracomment>Asks for a deal code; &quot;today&quot; is the word ReadDealRequest takes, in English.</extracomment>
        <translation>Richiama una partita</translation>
    </message>
    <message>
        <source>Deal code (or &quot;today&quot; for today&apos;s deal):</source>
        <translation>Codice della partita (o &quot;today&quot; per la sfida del giorno):</translation>
    </message>
    <message>
        <source>Pla&amp;y a deal...</source>
        <extracomment>Asks for a deal code and deals that board.</extracomment>
        <translation>Ric&amp;hiama una partita...</translation>
    </message>
    <message>
        <source>Today&apos;s dea&amp;l</source>
        <extracomment>The same deal for every player on the same day, at the grid played.</extracomment>
        <translation>S&amp;fida del giorno</translation>
    </message>
    <message>
        <source>&amp;Deal code...</source>
        <extracomment>Shows the code of the deal being played.</extracomment>
        <translation>Codice di &amp;questa partita...</translation>
    </message>
    <message>
        <source>Pause &amp;game</source>
        <extracomment>A check item: the clock stops and the board is covered until the player goes on.</extracomment>
        <translation>&amp;Blocca il gioco</translation>
    </message>
    <message>
        <source>Sho&amp;w solution</source>
        <extracomment>The game plays the rest of the solution, slide after slide, until any key or click.</extracomment>
        <translation>Mostra la solu&amp;zione</translation>
    </message>
    <message>
        <source>Fewest moves left: %1</source>
        <extracomment>Below the time and moves: the fewest moves that still solve the board; &quot;...&quot; while it is worked out.</extracomment>
        <translation>Mosse minime rimaste: %1</translation>
    </message>
    <message>
        <source>Show distance le&amp;ft</source>
        <extracomment>A check item: the fewest moves still needed, below the time and moves, on boards of up to 16 tiles.</extracomment>
        <translation>Mosse che mancano (&amp;x)</translation>
    </message>
</context>
<context>
    <name>TfrmPictures</name>
    <message>
        <source>Best %1</source>
        <extracomment>Under a picture of the album: its best time at the grid played now (minutes:seconds).</extracomment>
        <translation>Miglior tempo %1</translation>
    </message>
    <message>
        <source>%1 (a game is kept)</source>
        <extracomment>The tip of a picture in the album: its name, and that an unfinished game is kept on it.</extracomment>
        <translation>%1 (una partita è conservata)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>The album&apos;s title: the pictures of a folder, as thumbnails.</extracomment>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <extracomment>Chooses another folder of pictures for the album.</extracomment>
        <translation>&amp;Cartella...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Opens the picture chosen in the album, as Open picture does.</extracomment>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Scegli una cartella di immagini</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <extracomment>The title of the group that holds the grid size.</extracomment>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Grid size</source>
        <extracomment>Followed by two boxes: the number of columns &quot;x&quot; the number of rows.</extracomment>
        <translation>Dimensione griglia</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Show grid</source>
        <extracomment>Draws a frame around each tile.</extracomment>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <extracomment>Draws each tile&apos;s number on it.</extracomment>
        <translation>Mostra numeri</translation>
    </message>
    <message>
        <source>Show time played</source>
        <translation>Mostra tempo di gioco</translation>
    </message>
    <message>
        <source>Show nr. of moves</source>
        <extracomment>Shows the number of moves made so far.</extracomment>
        <translation>Mostra n. di mosse</translation>
    </message>
    <message>
        <source>Border size</source>
        <extracomment>A slider follows: the width of the uncut picture around the tiles, as a percentage.</extracomment>
        <translation>Dimensione bordo</translation>
    </message>
    <message>
        <source>Grid size, columns</source>
        <extracomment>A screen reader&apos;s name for the first grid box.</extracomment>
        <translation>Dimensione della griglia, colonne</translation>
    </message>
    <message>
        <source>Grid size, rows</source>
        <extracomment>A screen reader&apos;s name for the second grid box.</extracomment>
        <translation>Dimensione della griglia, righe</translation>
    </message>
</context>
</TS>
