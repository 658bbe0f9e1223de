<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>CompletionBox</name>
    <message>
        <source>Well done!</source>
        <extracomment>The caption of the box shown when the picture is whole again.</extracomment>
        <translation>¡Bien hecho!</translation>
    </message>
    <message>
        <source>Puzzle completed!</source>
        <translation>¡Puzle completado!</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>The time the game took, as minutes:seconds.</extracomment>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The moves the game took.</extracomment>
        <translation>Movimientos: %1</translation>
    </message>
</context>
<context>
    <name>Deals</name>
    <message>
        <source>A deal code has no &quot;%1&quot; (character %2): it is made of the digits 2 to 9 and the letters A to Z without I, L and O.</source>
        <extracomment>%1 is the character typed, %2 its place in the text (1 for the first).</extracomment>
        <translation>Un código de partida no tiene «%1» (carácter %2): se compone de las cifras del 2 al 9 y de las letras de la A a la Z sin I, L ni O.</translation>
    </message>
    <message>
        <source>A deal code has 12 letters and digits; this one has %1.</source>
        <extracomment>%1 is how many letters and digits the text typed has.</extracomment>
        <translation>Un código de partida tiene 12 letras y cifras; este tiene %1.</translation>
    </message>
    <message>
        <source>This deal code has a typing error: compare it letter by letter with the one given.</source>
        <translation>Este código de partida tiene un error de escritura: compárelo letra por letra con el que le dieron.</translation>
    </message>
    <message>
        <source>This deal code is for a grid this game does not have: 2 to 15 columns and rows.</source>
        <translation>Este código de partida es para una cuadrícula que este juego no tiene: de 2 a 15 columnas y filas.</translation>
    </message>
    <message>
        <source>Not counted: the deal came out solved.</source>
        <translation>No cuenta: la partida salió ya resuelta.</translation>
    </message>
    <message>
        <source>Not counted for a best: the game was helped.</source>
        <translation>No cuenta como récord: la partida tuvo ayuda.</translation>
    </message>
    <message>
        <source>New best time and fewest moves!</source>
        <translation>¡Nuevo mejor tiempo y menos movimientos!</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>¡Nuevo mejor tiempo!</translation>
    </message>
    <message>
        <source>New fewest moves!</source>
        <translation>¡Nuevo récord de menos movimientos!</translation>
    </message>
    <message>
        <source>You made the fewest possible moves: %1.</source>
        <translation>Ha hecho los menos movimientos posibles: %1.</translation>
    </message>
    <message>
        <source>Fewest possible moves: %1.</source>
        <translation>Menos movimientos posibles: %1.</translation>
    </message>
    <message>
        <source>Deal code: %1</source>
        <extracomment>%1 is the code that deals the same board again, as &quot;44KD-YKKA-S4KH&quot;.</extracomment>
        <translation>Código de partida: %1</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>Shown when a box for a number holds a text that is not a whole number; %1 is that text.</extracomment>
        <translation>«%1» no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The unfinished game kept in %1 could not be read (%2), and a new game is dealt.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read.</extracomment>
        <translation>No se pudo leer la partida sin terminar guardada en %1 (%2), así que se baraja una partida nueva.</translation>
    </message>
    <message>
        <source>The unfinished game kept in %1 could not be read (%2). The file has been renamed to %3, and a new game is dealt.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>No se pudo leer la partida sin terminar guardada en %1 (%2). El archivo se ha renombrado a %3 y se baraja una partida nueva.</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>Why a file could not be read: %1 is what is wrong with its JSON, %2 where.</extracomment>
        <translation>%1 en el byte %2</translation>
    </message>
    <message>
        <source>it is not a kept game</source>
        <extracomment>Why the file of the unfinished game could not be read.</extracomment>
        <translation>no es una partida guardada</translation>
    </message>
    <message>
        <source>it has a wrong &quot;%1&quot;</source>
        <extracomment>Why the file of the unfinished game could not be read: %1 is the name of one of its fields, which stays as it is.</extracomment>
        <translation>su campo «%1» es incorrecto</translation>
    </message>
    <message>
        <source>The unfinished games in %1 were kept by a later version of the game. They are left exactly as they are, and no game is kept there by this version.</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>Las partidas sin terminar de %1 las guardó una versión posterior del juego. Se dejan exactamente como están, y esta versión no guarda allí ninguna partida.</translation>
    </message>
    <message>
        <source>The unfinished game on %1 stays kept until the picture can be opened again.</source>
        <extracomment>%1 is the picture&apos;s full path.</extracomment>
        <translation>La partida sin terminar con %1 queda guardada hasta que la imagen se pueda abrir de nuevo.</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>JPEG file has too many scans</source>
        <translation>El archivo JPEG tiene demasiados barridos</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the number of the error as libjpeg, the JPEG decoder, counts its errors.</extracomment>
        <translation>Error de JPEG n.º %1</translation>
    </message>
    <message>
        <source>Picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height.</extracomment>
        <translation>La imagen es demasiado grande (%1 x %2 píxeles)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the file&apos;s name, as the player gave it.</extracomment>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <extracomment>%1 is the extension of the file&apos;s name, after its last dot.</extracomment>
        <translation>Extensión de archivo de imagen desconocida (.%1)</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a TBitmap</source>
        <extracomment>%1 is the kind of picture the file holds, TIcon or TMetafile, which the game cannot show: it shows bitmaps (TBitmap) only. TIcon, TMetafile and TBitmap are names of the program&apos;s parts and stay as they are.</extracomment>
        <translation>No se puede asignar un %1 a un TBitmap</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>La imagen de icono no es válida</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>El metarchivo no es válido</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>The best times in %1 were saved by a later version of the game (their layout is version %2). They are left exactly as they are: this version cannot read them, and the best times of this session are not saved.</source>
        <extracomment>%1 is the file&apos;s full path, %2 the number of the file&apos;s layout.</extracomment>
        <translation>Los mejores tiempos de %1 se guardaron con una versión posterior del juego (su formato es la versión %2). Se dejan exactamente como están: esta versión no puede leerlos y los mejores tiempos de esta sesión no se guardan.</translation>
    </message>
    <message>
        <source>The best times in %1 could not be read (%2). The file has been renamed to %3, and the best times start afresh.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>No se pudieron leer los mejores tiempos de %1 (%2). El archivo se ha renombrado a %3 y los mejores tiempos empiezan de cero.</translation>
    </message>
    <message>
        <source>The best times in %1 could not be read (%2), and the file could not be renamed to %3. No best times are saved until it can be.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it was to have.</extracomment>
        <translation>No se pudieron leer los mejores tiempos de %1 (%2) y el archivo no se pudo renombrar a %3. No se guardan mejores tiempos hasta que sea posible.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the best times in %1 could not be read (%2) and were left out; the others are kept. The file as it was is kept as %3.</source>
        <extracomment>%n records of the file were left out; %1 is the file&apos;s full path, %2 why the first of them could not be read, %3 the name of the copy.</extracomment>
        <translation>
            <numerusform>No se pudo leer %n de los mejores tiempos de %1 (%2) y se ha omitido; los demás se conservan. El archivo tal como estaba se conserva como %3.</numerusform>
            <numerusform>No se pudieron leer %n de los mejores tiempos de %1 (%2) y se han omitido; los demás se conservan. El archivo tal como estaba se conserva como %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the best times in %1 could not be read (%2) and were left out, and a copy of the file as it was could not be kept as %3. No best times are saved until it can be.</source>
        <extracomment>%n records of the file were left out; %1 is the file&apos;s full path, %2 why the first of them could not be read, %3 the name the copy was to have.</extracomment>
        <translation>
            <numerusform>No se pudo leer %n de los mejores tiempos de %1 (%2) y se ha omitido, y no se pudo conservar una copia del archivo tal como estaba como %3. No se guardan mejores tiempos hasta que sea posible.</numerusform>
            <numerusform>No se pudieron leer %n de los mejores tiempos de %1 (%2) y se han omitido, y no se pudo conservar una copia del archivo tal como estaba como %3. No se guardan mejores tiempos hasta que sea posible.</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 has a wrong &quot;%2&quot;</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file, %2 the name of one of its fields, which stays as it is.</extracomment>
        <translation>el registro %1 tiene un campo «%2» incorrecto</translation>
    </message>
    <message>
        <source>record %1 is not a record</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file.</extracomment>
        <translation>el registro %1 no es un registro válido</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>Why a file could not be read: %1 is what is wrong with its JSON, %2 where.</extracomment>
        <translation>%1 en el byte %2</translation>
    </message>
    <message>
        <source>it is not a list of records</source>
        <extracomment>Why the best times file could not be read.</extracomment>
        <translation>no es una lista de registros</translation>
    </message>
    <message>
        <source>record %1 repeats an earlier one</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file.</extracomment>
        <translation>el registro %1 repite uno anterior</translation>
    </message>
    <message>
        <source>game %1 of the history has a wrong &quot;%2&quot;</source>
        <extracomment>Why the best times file could not be read: %1 is the place of a game in the file&apos;s history of games, %2 the name of one of its fields, which stays as it is.</extracomment>
        <translation>la partida %1 del historial tiene un campo «%2» incorrecto</translation>
    </message>
    <message>
        <source>game %1 of the history is not a game</source>
        <extracomment>Why the best times file could not be read: %1 is the place of a game in the file&apos;s history of games.</extracomment>
        <translation>la partida %1 del historial no es una partida válida</translation>
    </message>
    <message>
        <source>the history is not a list of games</source>
        <extracomment>Why the best times file could not be read: its history of games is not a list.</extracomment>
        <translation>el historial no es una lista de partidas</translation>
    </message>
</context>
<context>
    <name>TBoardReader</name>
    <message>
        <source>Board</source>
        <extracomment>The board, as a screen reader names it.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>A cell of the board that holds no tile.</extracomment>
        <translation>hueco</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A tile in its own cell; %1 is its number.</extracomment>
        <translation>%1, en su sitio</translation>
    </message>
    <message>
        <source>%1, belongs in row %2, column %3</source>
        <extracomment>A tile&apos;s number, and the row and column of the cell it belongs in, counted from 1.</extracomment>
        <translation>%1, va en la fila %2, columna %3</translation>
    </message>
    <message>
        <source>%1 of %2 tiles in place</source>
        <extracomment>How many of the board&apos;s tiles stand in their own cells.</extracomment>
        <translation>%1 de %2 fichas en su sitio</translation>
    </message>
    <message>
        <source>Gap in row %1, column %2</source>
        <extracomment>Where the gap is, counted from 1.</extracomment>
        <translation>Hueco en la fila %1, columna %2</translation>
    </message>
    <message>
        <source>above it: %1</source>
        <extracomment>The number of the tile above the gap; the Down arrow slides it into the gap.</extracomment>
        <translation>encima: %1</translation>
    </message>
    <message>
        <source>below it: %1</source>
        <extracomment>The number of the tile below the gap; the Up arrow slides it into the gap.</extracomment>
        <translation>debajo: %1</translation>
    </message>
    <message>
        <source>left of it: %1</source>
        <extracomment>The number of the tile left of the gap; the Right arrow slides it into the gap.</extracomment>
        <translation>a la izquierda: %1</translation>
    </message>
    <message>
        <source>right of it: %1</source>
        <extracomment>The number of the tile right of the gap; the Left arrow slides it into the gap.</extracomment>
        <translation>a la derecha: %1</translation>
    </message>
    <message>
        <source>Time: %1, moves: %2.</source>
        <extracomment>The time played (minutes:seconds) and the moves made, read out on request.</extracomment>
        <translation>Tiempo: %1, movimientos: %2.</translation>
    </message>
    <message>
        <source>%1 slid right</source>
        <extracomment>%1 is a tile&apos;s number, or several numbers, as &quot;7, 8&quot;; so are the next three.</extracomment>
        <translation>%1 movida a la derecha</translation>
    </message>
    <message>
        <source>%1 slid left</source>
        <translation>%1 movida a la izquierda</translation>
    </message>
    <message>
        <source>%1 slid down</source>
        <translation>%1 movida hacia abajo</translation>
    </message>
    <message>
        <source>%1 slid up</source>
        <translation>%1 movida hacia arriba</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>%1 is what the hint slid, as &quot;7 slid left&quot;.</extracomment>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>Taken back: %1</source>
        <extracomment>%1 is what taking the move back slid, as &quot;7 slid right&quot;.</extracomment>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Well done! Time: %1, moves: %2.</source>
        <extracomment>Told when the picture is whole: the time (minutes:seconds) and the moves.</extracomment>
        <translation>¡Bien hecho! Tiempo: %1, movimientos: %2.</translation>
    </message>
    <message>
        <source>New game, %1 by %2</source>
        <extracomment>A new deal: the board&apos;s columns and rows.</extracomment>
        <translation>Nueva partida, %1 por %2</translation>
    </message>
    <message>
        <source>Restarted</source>
        <translation>Reiniciada</translation>
    </message>
    <message>
        <source>Restart taken back</source>
        <translation>Reinicio deshecho</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>The picture is too large to show at %1% (%2 x %3 pixels)</source>
        <extracomment>%1% is the zoom, as &quot;400%&quot;; %2 x %3 are the width and height the board would have.</extracomment>
        <translation>La imagen es demasiado grande para mostrarla al %1% (%2 x %3 píxeles)</translation>
    </message>
</context>
<context>
    <name>THistoryPanel</name>
    <message>
        <source>The mean time of the last %1 games played without hints, leaving out the fastest and the slowest of them. Games with hints are not counted.</source>
        <extracomment>The tooltip of an average of the times: %1 is how many of the last games it takes.</extracomment>
        <translation>El tiempo medio de las últimas %1 partidas jugadas sin pistas, sin contar la más rápida ni la más lenta. Las partidas con pistas no cuentan.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The history&apos;s column of when each game was completed.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The history&apos;s column of each game&apos;s time.</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <source>Helped</source>
        <extracomment>The history&apos;s column that says whether hints or the solution shown were used.</extracomment>
        <translation>Con ayuda</translation>
    </message>
    <message>
        <source>Deal code</source>
        <translation>Código de reparto</translation>
    </message>
    <message>
        <source>History of games</source>
        <extracomment>The name a screen reader gives the list of the games played.</extracomment>
        <translation>Historial de partidas</translation>
    </message>
    <message>
        <source>History of %1, %2 x %3</source>
        <extracomment>Above the history of one picture and grid: %1 is the picture&apos;s name, %2 its columns, %3 its rows.</extracomment>
        <translation>Historial de %1, %2 x %3</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>Above the history while there is no picture and grid to show it of.</extracomment>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Average of 5: %1</source>
        <extracomment>%1 is the average time (minutes:seconds.tenths), or a dash while there are fewer than 5 games.</extracomment>
        <translation>Media de 5: %1</translation>
    </message>
    <message>
        <source>Average of 12: %1</source>
        <extracomment>%1 is the average time (minutes:seconds.tenths), or a dash while there are fewer than 12 games.</extracomment>
        <translation>Media de 12: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>In the history&apos;s column &quot;Helped&quot;: hints or the solution shown were used in this game.</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No games yet</source>
        <extracomment>Said of the empty list of games by a screen reader.</extracomment>
        <translation>Aún no hay partidas</translation>
    </message>
</context>
<context>
    <name>TPuzzle</name>
    <message>
        <source>Please specify a picture filename to load.</source>
        <translation>Indique el nombre del archivo de imagen que desea cargar.</translation>
    </message>
</context>
<context>
    <name>TStatusOverlay</name>
    <message>
        <source>Time: %1</source>
        <extracomment>The time played so far, as minutes:seconds.</extracomment>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The moves made so far.</extracomment>
        <translation>Movimientos: %1</translation>
    </message>
    <message>
        <source>Hint...</source>
        <extracomment>Shown while the game looks for the next move of a hint.</extracomment>
        <translation>Pista...</translation>
    </message>
</context>
<context>
    <name>TTimesChart</name>
    <message>
        <source>Times game after game</source>
        <extracomment>The name a screen reader gives the chart of the times of the games played.</extracomment>
        <translation>Tiempos partida a partida</translation>
    </message>
    <message>
        <source>No games yet</source>
        <extracomment>Stands in the empty chart of times, before any game of this picture and grid.</extracomment>
        <translation>Aún no hay partidas</translation>
    </message>
    <message>
        <source>best %1</source>
        <extracomment>The legend of the best game&apos;s mark in the chart of times: %1 is its time (minutes:seconds).</extracomment>
        <translation>mejor %1</translation>
    </message>
    <message>
        <source>The last %1 of %2 games.</source>
        <extracomment>What the chart of times shows, for a screen reader: the most recent %1 games of %2 in all.</extracomment>
        <translation>Las últimas %1 de %2 partidas.</translation>
    </message>
    <message>
        <source>One game.</source>
        <extracomment>What the chart of times shows, for a screen reader, when it shows a single game.</extracomment>
        <translation>Una partida.</translation>
    </message>
    <message numerus="yes">
        <source>%n games.</source>
        <extracomment>What the chart of times shows, for a screen reader: %n is how many games it shows, 2 or more.</extracomment>
        <translation>
            <numerusform>%n partida.</numerusform>
            <numerusform>%n partidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best %1, game %2.</source>
        <extracomment>In what the chart of times says: the best time (minutes:seconds) and which game it was, counted from 1 for the first game of the history.</extracomment>
        <translation>Mejor tiempo %1, partida %2.</translation>
    </message>
    <message>
        <source>Every game with hints.</source>
        <extracomment>In what the chart of times says, when every game was played with hints.</extracomment>
        <translation>Todas las partidas con pistas.</translation>
    </message>
    <message>
        <source>Last %1.</source>
        <extracomment>In what the chart of times says: the time of the latest game (minutes:seconds).</extracomment>
        <translation>Última %1.</translation>
    </message>
</context>
<context>
    <name>TfrmBestTimes</name>
    <message>
        <source>%1 (fewest possible %2)</source>
        <extracomment>The fewest moves the player made, and the fewest that deal could be solved in.</extracomment>
        <translation>%1 (mínimo posible %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n moves in %1, on %2</source>
        <extracomment>The fewest moves&apos; game: its moves, its time (minutes:seconds) and its date.</extracomment>
        <translation>
            <numerusform>%n movimiento en %1, el %2</numerusform>
            <numerusform>%n movimientos en %1, el %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>The grid size, as &quot;4 x 4&quot;.</extracomment>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>The moves of the best time&apos;s game.</extracomment>
        <translation>Movimientos</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Menos movimientos</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>How many games of this picture and grid were completed.</extracomment>
        <translation>Completadas</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>When the best time was played.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Borrar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Delete the best times and the history of games of every picture? This cannot be undone.</source>
        <translation>¿Borrar los mejores tiempos y el historial de partidas de todas las imágenes? No se puede deshacer.</translation>
    </message>
    <message>
        <source>No game completed yet</source>
        <extracomment>Stands in the empty table of best times.</extracomment>
        <translation>Aún no se ha completado ninguna partida</translation>
    </message>
</context>
<context>
    <name>TfrmHelpAbout</name>
    <message>
        <source>Info</source>
        <extracomment>The title of the about box.</extracomment>
        <translation>Información</translation>
    </message>
    <message>
        <source>The Tessivo developers</source>
        <extracomment>The holder of the copyright, after the copyright sign and the year.</extracomment>
        <translation>Los desarrolladores de Tessivo</translation>
    </message>
    <message>
        <source>Slide the tiles with the cursor keys or the mouse,</source>
        <extracomment>The first of two lines of one sentence; the second is &quot;try to restore the original picture.&quot;</extracomment>
        <translation>Deslice las fichas con las teclas de flecha o el ratón,</translation>
    </message>
    <message>
        <source>try to restore the original picture.</source>
        <extracomment>The second of two lines of one sentence; the first is &quot;Slide the tiles with the cursor keys or the mouse,&quot;</extracomment>
        <translation>e intente recomponer la imagen original.</translation>
    </message>
    <message>
        <source>Visit my homepage for more games and programs</source>
        <extracomment>Stands above the home page&apos;s address.</extracomment>
        <translation>Visite mi página web para más juegos y programas</translation>
    </message>
    <message>
        <source>You may copy this game freely.</source>
        <translation>Puede copiar este juego libremente.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Link: Enter opens it in the web browser</source>
        <extracomment>What a screen reader says of the home page&apos;s address, after it.</extracomment>
        <translation>Enlace: Intro lo abre en el navegador</translation>
    </message>
</context>
<context>
    <name>TfrmHowToPlay</name>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>El objetivo</translation>
    </message>
    <message>
        <source>The picture is cut into tiles and shuffled; the gap is the one tile that shows no part of the picture. Slide the tiles back until the picture is whole again. The clock and the number of moves stand in the top-left corner.</source>
        <translation>La imagen se corta en fichas que se barajan; el hueco es la única ficha que no muestra ninguna parte de la imagen. Deslice las fichas hasta que la imagen vuelva a estar completa. El reloj y el número de movimientos aparecen en la esquina superior izquierda.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Teclado y ratón</translation>
    </message>
    <message>
        <source>The arrow keys (or 8, 2, 4, 6 on the number pad) slide the tile next to the gap into it. A click on any tile in the gap&apos;s row or column slides the whole run of tiles toward the gap.</source>
        <translation>Las teclas de flecha (o 8, 2, 4, 6 del teclado numérico) deslizan hacia el hueco la ficha contigua. Un clic en cualquier ficha de la fila o la columna del hueco desliza hacia él esa ficha y todas las que hay entre ambos.</translation>
    </message>
    <message>
        <source>Taking moves back</source>
        <translation>Deshacer movimientos</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) takes back your last move, a click&apos;s whole run at once; Redo (Ctrl+Shift+Z or Ctrl+Y) makes it again. Restart (F5) plays the same deal again from the start, and can be taken back too. New game (F2) deals afresh.</source>
        <translation>Deshacer (Ctrl+Z) anula su último movimiento, y si fue un clic, toda la hilera de fichas a la vez; Rehacer (Ctrl+Mayús+Z o Ctrl+Y) lo vuelve a hacer. Reiniciar (F5) vuelve a jugar la misma partida desde el principio, y también se puede deshacer. Nueva partida (F2) baraja de nuevo.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Hint (H) makes the next move of a solution for you; on boards of up to 16 tiles, hint after hint solves it in the fewest moves possible. A hint counts as a move, and a game helped by one counts as completed but sets no best time.</source>
        <translation>Pista (H) hace por usted el siguiente movimiento de una solución; en tableros de hasta 16 fichas, pista tras pista, el puzle se resuelve con el menor número posible de movimientos. Cada pista cuenta como un movimiento, y una partida en la que se ha usado alguna cuenta como completada, pero no registra un mejor tiempo.</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Ver la imagen completa</translation>
    </message>
    <message>
        <source>Hold Space to look at the whole picture; let go to see the board again. Game &gt; Peek shows it until your next key or click. A peek is no move, and the clock goes on.</source>
        <translation>Mantenga pulsada la barra espaciadora para ver la imagen completa; suéltela para volver al tablero. Juego &gt; Ver la imagen completa la muestra hasta que pulse una tecla o haga clic. Mirar la imagen no cuenta como movimiento, y el reloj sigue corriendo.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>For every picture and grid the game keeps your best time, your fewest moves and how many games you completed: Game &gt; Best times (Ctrl+H).</source>
        <translation>Para cada imagen y cuadrícula, el juego guarda su mejor tiempo, su menor número de movimientos y cuántas partidas ha completado: Juego &gt; Mejores tiempos (Ctrl+H).</translation>
    </message>
    <message>
        <source>Pictures and zoom</source>
        <translation>Imágenes y zoom</translation>
    </message>
    <message>
        <source>Open a picture with Ctrl+O or drop it on the window; Page Up and Page Down step through the pictures of its folder. The Zoom menu shows the board at 25 to 400 %, and Fit to screen (Ctrl+0) fits large photos to your screen. Game &gt; Settings sets the grid, frames, numbers, the border and what the corner shows.</source>
        <translation>Abra una imagen con Ctrl+O o arrástrela a la ventana; las teclas Re Pág y Av Pág recorren las imágenes de su carpeta. El menú Zoom muestra el tablero del 25 al 400 %, y Ajustar a la pantalla (Ctrl+0) adapta las fotos grandes a su pantalla. En Juego &gt; Configuración se eligen la cuadrícula, los marcos, los números, el borde y lo que muestra la esquina.</translation>
    </message>
    <message>
        <source>Game &gt; Pictures (Ctrl+P) shows the pictures of the folder as thumbnails, each with its best time at this grid and a folded corner where a game is kept; Enter or a double click opens one.</source>
        <translation>Juego &gt; Imágenes (Ctrl+P) muestra las imágenes de la carpeta en miniatura, cada una con su mejor tiempo en esta cuadrícula y una esquina doblada si hay una partida guardada; Intro o un doble clic abre una.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Game &gt; Animate slides lets the tiles glide instead of jumping. Game &gt; Keep unfinished game keeps a game you leave and goes on with it at the next start.</source>
        <translation>Juego &gt; Animar las fichas hace que se deslicen suavemente en lugar de saltar. Juego &gt; Guardar partida sin terminar guarda la partida que deja a medias y la retoma al volver a iniciar el juego.</translation>
    </message>
    <message>
        <source>Where things are kept</source>
        <translation>Dónde se guardan los datos</translation>
    </message>
    <message>
        <source>Settings: %1&lt;br&gt;Best times: %2</source>
        <translation>Configuración: %1&lt;br&gt;Mejores tiempos: %2</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Jugar con un lector de pantalla</translation>
    </message>
    <message>
        <source>The board is a table a screen reader can read: each cell says its tile&apos;s number and the row and column it belongs in, or that it is the gap, and every move is told as it is made. I, K, J and L move a reading focus up, down, left and right over the cells without sliding anything; Esc puts it away. G tells where the gap is and which tiles stand around it, T tells the time and the moves. Game &gt; Contrast and large numbers draws large numbers, an edged gap and the time and moves on a solid ground.</source>
        <translation>El tablero es una tabla que un lector de pantalla puede leer: cada celda dice el número de su ficha y la fila y la columna a las que pertenece, o que es el hueco, y cada movimiento se anuncia al hacerlo. I, K, J y L mueven un foco de lectura hacia arriba, abajo, a la izquierda y a la derecha por las celdas sin mover nada; Esc lo retira. G dice dónde está el hueco y qué fichas lo rodean, T dice el tiempo y los movimientos. Juego &gt; Alto contraste y números grandes muestra números grandes, un hueco con borde y el tiempo y los movimientos sobre un fondo sólido.</translation>
    </message>
    <message>
        <source>Deals, pause and the solution</source>
        <translation>Repartos, pausa y solución</translation>
    </message>
    <message>
        <source>Every deal has a code (Game &gt; Deal code...): Play a deal... or tessivo2 --deal CODE deals the same board on any machine, and Today&apos;s deal gives every player the same board on the same day. Pause (P) stops the clock and covers the board until P or a slide key. Show solution (D) plays the rest of a solution until any key or click; the game then counts as helped. Show distance left tells the fewest moves still needed on boards of up to 16 tiles. Ctrl+N deals a new game, as F2 does.</source>
        <translation>Cada reparto tiene un código (Juego &gt; Código de reparto...): Jugar un reparto... o tessivo2 --deal CÓDIGO reparte el mismo tablero en cualquier equipo, y Reparto de hoy da a todos el mismo tablero el mismo día. Pausa (P) detiene el reloj y tapa el tablero hasta P o una tecla de deslizar. Resolver el tablero (D) juega el resto de una solución hasta cualquier tecla o clic; la partida cuenta entonces como ayudada. Movimientos que quedan indica los mínimos que faltan en tableros de hasta 16 piezas. Ctrl+N reparte una partida nueva, como F2.</translation>
    </message>
    <message>
        <source>Below the table stands the history of the picture and grid chosen in it: every game with its date, time, moves, whether it was helped and its deal code, newest first, a chart of the times with the best marked, and the averages of 5 and of 12: the mean time of the last 5 or 12 games without hints, their fastest and slowest left out, as speed players count.</source>
        <translation>Bajo la tabla aparece el historial de la imagen y la cuadrícula elegidas en ella: cada partida con su fecha, tiempo, movimientos, si tuvo ayuda y su código de reparto, la más reciente primero, un gráfico de los tiempos con el mejor marcado, y las medias de 5 y de 12: el tiempo medio de las últimas 5 o 12 partidas sin pistas, sin la más rápida ni la más lenta, como las cuentan los jugadores de velocidad.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>All picture files</source>
        <extracomment>A kind of file the open dialog lists, as are the three that follow.</extracomment>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>Bitmap files</source>
        <translation>Archivos de mapa de bits</translation>
    </message>
    <message>
        <source>JPEG files</source>
        <translation>Archivos JPEG</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <extracomment>The Game menu. Each of its items needs an access key (&amp;) of its own.</extracomment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <extracomment>Plays the same deal again from the start.</extracomment>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>The game makes the next move for the player.</extracomment>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Open picture</source>
        <translation>&amp;Abrir imagen</translation>
    </message>
    <message>
        <source>P&amp;ictures...</source>
        <extracomment>Shows the pictures of the current folder as thumbnails, to open one.</extracomment>
        <translation>&amp;Imágenes...</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Best times...</source>
        <translation>&amp;Mejores tiempos...</translation>
    </message>
    <message>
        <source>&amp;Keep unfinished game</source>
        <extracomment>A check item: a game not completed is kept when the game ends, and taken up at the next start.</extracomment>
        <translation>&amp;Guardar partida sin terminar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Fit to screen</source>
        <extracomment>Scales the picture down until the whole window fits on the screen.</extracomment>
        <translation>&amp;Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Peek</source>
        <translation>&amp;Ver la imagen completa</translation>
    </message>
    <message>
        <source>&amp;Animate slides</source>
        <translation>Animar las &amp;fichas</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Cómo se juega</translation>
    </message>
    <message>
        <source>Pre&amp;vious picture</source>
        <extracomment>Opens the previous picture of the current picture&apos;s folder.</extracomment>
        <translation>Imagen an&amp;terior</translation>
    </message>
    <message>
        <source>Ne&amp;xt picture</source>
        <translation>Imagen sig&amp;uiente</translation>
    </message>
    <message>
        <source>&amp;Contrast and large numbers</source>
        <extracomment>A check item: large tile numbers, a gap that shows in any palette, the time and moves on a solid ground.</extracomment>
        <translation>A&amp;lto contraste y números grandes</translation>
    </message>
    <message>
        <source>Deal code</source>
        <translation>Código de reparto</translation>
    </message>
    <message>
        <source>This game was not dealt from a code, so it has none.</source>
        <translation>Esta partida no se repartió a partir de un código, así que no tiene ninguno.</translation>
    </message>
    <message>
        <source>Anyone who plays this code gets the same board, on any picture:</source>
        <extracomment>Above the code of the deal being played.</extracomment>
        <translation>Quien juegue este código obtiene el mismo tablero, con cualquier imagen:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the deal code to the clipboard.</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Play a deal</source>
        <extracomment>Asks for a deal code; &quot;today&quot; is the word ReadDealRequest takes, in English.</extracomment>
        <translation>Jugar un reparto</translation>
    </message>
    <message>
        <source>Deal code (or &quot;today&quot; for today&apos;s deal):</source>
        <translation>Código de reparto (o &quot;today&quot; para el reparto de hoy):</translation>
    </message>
    <message>
        <source>Pla&amp;y a deal...</source>
        <extracomment>Asks for a deal code and deals that board.</extracomment>
        <translation>&amp;Jugar un reparto...</translation>
    </message>
    <message>
        <source>Today&apos;s dea&amp;l</source>
        <extracomment>The same deal for every player on the same day, at the grid played.</extracomment>
        <translation>Reparto de ho&amp;y</translation>
    </message>
    <message>
        <source>&amp;Deal code...</source>
        <extracomment>Shows the code of the deal being played.</extracomment>
        <translation>Código d&amp;e reparto...</translation>
    </message>
    <message>
        <source>Pause &amp;game</source>
        <extracomment>A check item: the clock stops and the board is covered until the player goes on.</extracomment>
        <translation>P&amp;oner en pausa</translation>
    </message>
    <message>
        <source>Sho&amp;w solution</source>
        <extracomment>The game plays the rest of the solution, slide after slide, until any key or click.</extracomment>
        <translation>Resolver el ta&amp;blero</translation>
    </message>
    <message>
        <source>Fewest moves left: %1</source>
        <extracomment>Below the time and moves: the fewest moves that still solve the board; &quot;...&quot; while it is worked out.</extracomment>
        <translation>Movimientos mínimos restantes: %1</translation>
    </message>
    <message>
        <source>Show distance le&amp;ft</source>
        <extracomment>A check item: the fewest moves still needed, below the time and moves, on boards of up to 16 tiles.</extracomment>
        <translation>Movimientos que &amp;quedan</translation>
    </message>
</context>
<context>
    <name>TfrmPictures</name>
    <message>
        <source>Best %1</source>
        <extracomment>Under a picture of the album: its best time at the grid played now (minutes:seconds).</extracomment>
        <translation>Mejor tiempo %1</translation>
    </message>
    <message>
        <source>%1 (a game is kept)</source>
        <extracomment>The tip of a picture in the album: its name, and that an unfinished game is kept on it.</extracomment>
        <translation>%1 (hay una partida guardada)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>The album&apos;s title: the pictures of a folder, as thumbnails.</extracomment>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <extracomment>Chooses another folder of pictures for the album.</extracomment>
        <translation>&amp;Carpeta...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Opens the picture chosen in the album, as Open picture does.</extracomment>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Elija una carpeta de imágenes</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <extracomment>The title of the group that holds the grid size.</extracomment>
        <translation>Puzle</translation>
    </message>
    <message>
        <source>Grid size</source>
        <extracomment>Followed by two boxes: the number of columns &quot;x&quot; the number of rows.</extracomment>
        <translation>Tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Show grid</source>
        <extracomment>Draws a frame around each tile.</extracomment>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <extracomment>Draws each tile&apos;s number on it.</extracomment>
        <translation>Mostrar números</translation>
    </message>
    <message>
        <source>Show time played</source>
        <translation>Mostrar tiempo de juego</translation>
    </message>
    <message>
        <source>Show nr. of moves</source>
        <extracomment>Shows the number of moves made so far.</extracomment>
        <translation>Mostrar n.º de movimientos</translation>
    </message>
    <message>
        <source>Border size</source>
        <extracomment>A slider follows: the width of the uncut picture around the tiles, as a percentage.</extracomment>
        <translation>Tamaño del borde</translation>
    </message>
    <message>
        <source>Grid size, columns</source>
        <extracomment>A screen reader&apos;s name for the first grid box.</extracomment>
        <translation>Tamaño de la cuadrícula, columnas</translation>
    </message>
    <message>
        <source>Grid size, rows</source>
        <extracomment>A screen reader&apos;s name for the second grid box.</extracomment>
        <translation>Tamaño de la cuadrícula, filas</translation>
    </message>
</context>
</TS>
