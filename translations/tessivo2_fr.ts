<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>CompletionBox</name>
    <message>
        <source>Well done!</source>
        <extracomment>The caption of the box shown when the picture is whole again.</extracomment>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Puzzle completed!</source>
        <translation>Puzzle terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>The time the game took, as minutes:seconds.</extracomment>
        <translation>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The moves the game took.</extracomment>
        <translation>Coups&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Deals</name>
    <message>
        <source>A deal code has no &quot;%1&quot; (character %2): it is made of the digits 2 to 9 and the letters A to Z without I, L and O.</source>
        <extracomment>%1 is the character typed, %2 its place in the text (1 for the first).</extracomment>
        <translation>Un code de partie ne contient pas «&#xa0;%1&#xa0;» (caractère %2)&#xa0;: il se compose des chiffres 2 à 9 et des lettres A à Z sans I, L ni O.</translation>
    </message>
    <message>
        <source>A deal code has 12 letters and digits; this one has %1.</source>
        <extracomment>%1 is how many letters and digits the text typed has.</extracomment>
        <translation>Un code de partie a 12 lettres et chiffres&#xa0;; celui-ci en a %1.</translation>
    </message>
    <message>
        <source>This deal code has a typing error: compare it letter by letter with the one given.</source>
        <translation>Ce code de partie contient une faute de frappe&#xa0;: comparez-le lettre par lettre avec celui qui vous a été donné.</translation>
    </message>
    <message>
        <source>This deal code is for a grid this game does not have: 2 to 15 columns and rows.</source>
        <translation>Ce code de partie est pour une grille que ce jeu n&apos;a pas&#xa0;: de 2 à 15 colonnes et lignes.</translation>
    </message>
    <message>
        <source>Not counted: the deal came out solved.</source>
        <translation>Non comptée&#xa0;: la partie a été distribuée déjà résolue.</translation>
    </message>
    <message>
        <source>Not counted for a best: the game was helped.</source>
        <translation>Pas de record&#xa0;: la partie a été aidée.</translation>
    </message>
    <message>
        <source>New best time and fewest moves!</source>
        <translation>Nouveau meilleur temps et moins de coups&#xa0;!</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nouveau meilleur temps&#xa0;!</translation>
    </message>
    <message>
        <source>New fewest moves!</source>
        <translation>Nouveau record de moins de coups&#xa0;!</translation>
    </message>
    <message>
        <source>You made the fewest possible moves: %1.</source>
        <translation>Vous avez joué le moins de coups possible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Fewest possible moves: %1.</source>
        <translation>Moins de coups possible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Deal code: %1</source>
        <extracomment>%1 is the code that deals the same board again, as &quot;44KD-YKKA-S4KH&quot;.</extracomment>
        <translation>Code de partie&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>Shown when a box for a number holds a text that is not a whole number; %1 is that text.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>The unfinished game kept in %1 could not be read (%2), and a new game is dealt.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read.</extracomment>
        <translation>La partie inachevée conservée dans %1 n&apos;a pas pu être lue (%2), et une nouvelle partie est mélangée.</translation>
    </message>
    <message>
        <source>The unfinished game kept in %1 could not be read (%2). The file has been renamed to %3, and a new game is dealt.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>La partie inachevée conservée dans %1 n&apos;a pas pu être lue (%2). Le fichier a été renommé en %3, et une nouvelle partie est mélangée.</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>Why a file could not be read: %1 is what is wrong with its JSON, %2 where.</extracomment>
        <translation>%1 à l&apos;octet %2</translation>
    </message>
    <message>
        <source>it is not a kept game</source>
        <extracomment>Why the file of the unfinished game could not be read.</extracomment>
        <translation>ce n&apos;est pas une partie conservée</translation>
    </message>
    <message>
        <source>it has a wrong &quot;%1&quot;</source>
        <extracomment>Why the file of the unfinished game could not be read: %1 is the name of one of its fields, which stays as it is.</extracomment>
        <translation>son champ «&#xa0;%1&#xa0;» est incorrect</translation>
    </message>
    <message>
        <source>The unfinished games in %1 were kept by a later version of the game. They are left exactly as they are, and no game is kept there by this version.</source>
        <extracomment>%1 is the file&apos;s full path.</extracomment>
        <translation>Les parties inachevées de %1 ont été gardées par une version plus récente du jeu. Elles sont laissées exactement telles quelles, et cette version n’y garde aucune partie.</translation>
    </message>
    <message>
        <source>The unfinished game on %1 stays kept until the picture can be opened again.</source>
        <extracomment>%1 is the picture&apos;s full path.</extracomment>
        <translation>La partie inachevée sur %1 reste gardée jusqu’à ce que l’image puisse de nouveau être ouverte.</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;image bitmap n&apos;est pas valide</translation>
    </message>
    <message>
        <source>JPEG file has too many scans</source>
        <translation>Le fichier JPEG a trop de passes</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the number of the error as libjpeg, the JPEG decoder, counts its errors.</extracomment>
        <translation>Erreur JPEG n°&#xa0;%1</translation>
    </message>
    <message>
        <source>Picture is too large (%1 x %2 pixels)</source>
        <extracomment>%1 x %2 are the picture&apos;s width and height.</extracomment>
        <translation>L&apos;image est trop grande (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the file&apos;s name, as the player gave it.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <extracomment>%1 is the extension of the file&apos;s name, after its last dot.</extracomment>
        <translation>Extension de fichier image inconnue (.%1)</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a TBitmap</source>
        <extracomment>%1 is the kind of picture the file holds, TIcon or TMetafile, which the game cannot show: it shows bitmaps (TBitmap) only. TIcon, TMetafile and TBitmap are names of the program&apos;s parts and stay as they are.</extracomment>
        <translation>Impossible d&apos;affecter un %1 à un TBitmap</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>L&apos;image d&apos;icône n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Le métafichier n&apos;est pas valide</translation>
    </message>
</context>
<context>
    <name>RecordsFile</name>
    <message>
        <source>The best times in %1 were saved by a later version of the game (their layout is version %2). They are left exactly as they are: this version cannot read them, and the best times of this session are not saved.</source>
        <extracomment>%1 is the file&apos;s full path, %2 the number of the file&apos;s layout.</extracomment>
        <translation>Les meilleurs temps de %1 ont été enregistrés par une version plus récente du jeu (leur format est la version %2). Ils restent exactement tels quels&#xa0;: cette version ne peut pas les lire, et les meilleurs temps de cette session ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>The best times in %1 could not be read (%2). The file has been renamed to %3, and the best times start afresh.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it has now.</extracomment>
        <translation>Les meilleurs temps de %1 n&apos;ont pas pu être lus (%2). Le fichier a été renommé en %3, et les meilleurs temps repartent de zéro.</translation>
    </message>
    <message>
        <source>The best times in %1 could not be read (%2), and the file could not be renamed to %3. No best times are saved until it can be.</source>
        <extracomment>%1 is the file&apos;s full path, %2 why it could not be read, %3 the name it was to have.</extracomment>
        <translation>Les meilleurs temps de %1 n&apos;ont pas pu être lus (%2), et le fichier n&apos;a pas pu être renommé en %3. Aucun meilleur temps n&apos;est enregistré tant que ce n&apos;est pas possible.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the best times in %1 could not be read (%2) and were left out; the others are kept. The file as it was is kept as %3.</source>
        <extracomment>%n records of the file were left out; %1 is the file&apos;s full path, %2 why the first of them could not be read, %3 the name of the copy.</extracomment>
        <translation>
            <numerusform>%n des meilleurs temps de %1 n&apos;a pas pu être lu (%2) et a été écarté&#xa0;; les autres sont conservés. Le fichier tel qu&apos;il était est conservé sous le nom %3.</numerusform>
            <numerusform>%n des meilleurs temps de %1 n&apos;ont pas pu être lus (%2) et ont été écartés&#xa0;; les autres sont conservés. Le fichier tel qu&apos;il était est conservé sous le nom %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the best times in %1 could not be read (%2) and were left out, and a copy of the file as it was could not be kept as %3. No best times are saved until it can be.</source>
        <extracomment>%n records of the file were left out; %1 is the file&apos;s full path, %2 why the first of them could not be read, %3 the name the copy was to have.</extracomment>
        <translation>
            <numerusform>%n des meilleurs temps de %1 n&apos;a pas pu être lu (%2) et a été écarté, et une copie du fichier tel qu&apos;il était n&apos;a pas pu être conservée sous le nom %3. Aucun meilleur temps n&apos;est enregistré tant que ce n&apos;est pas possible.</numerusform>
            <numerusform>%n des meilleurs temps de %1 n&apos;ont pas pu être lus (%2) et ont été écartés, et une copie du fichier tel qu&apos;il était n&apos;a pas pu être conservée sous le nom %3. Aucun meilleur temps n&apos;est enregistré tant que ce n&apos;est pas possible.</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1 has a wrong &quot;%2&quot;</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file, %2 the name of one of its fields, which stays as it is.</extracomment>
        <translation>l&apos;entrée %1 a un champ «&#xa0;%2&#xa0;» incorrect</translation>
    </message>
    <message>
        <source>record %1 is not a record</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file.</extracomment>
        <translation>l&apos;entrée %1 n&apos;est pas un meilleur temps valide</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <extracomment>Why a file could not be read: %1 is what is wrong with its JSON, %2 where.</extracomment>
        <translation>%1 à l&apos;octet %2</translation>
    </message>
    <message>
        <source>it is not a list of records</source>
        <extracomment>Why the best times file could not be read.</extracomment>
        <translation>ce n&apos;est pas une liste de meilleurs temps</translation>
    </message>
    <message>
        <source>record %1 repeats an earlier one</source>
        <extracomment>Why the best times file could not be read: %1 is the record&apos;s place in the file.</extracomment>
        <translation>l&apos;entrée %1 répète une entrée précédente</translation>
    </message>
    <message>
        <source>game %1 of the history has a wrong &quot;%2&quot;</source>
        <extracomment>Why the best times file could not be read: %1 is the place of a game in the file&apos;s history of games, %2 the name of one of its fields, which stays as it is.</extracomment>
        <translation>la partie %1 de l&apos;historique a un champ «&#xa0;%2&#xa0;» incorrect</translation>
    </message>
    <message>
        <source>game %1 of the history is not a game</source>
        <extracomment>Why the best times file could not be read: %1 is the place of a game in the file&apos;s history of games.</extracomment>
        <translation>la partie %1 de l&apos;historique n&apos;est pas une partie valide</translation>
    </message>
    <message>
        <source>the history is not a list of games</source>
        <extracomment>Why the best times file could not be read: its history of games is not a list.</extracomment>
        <translation>l&apos;historique n&apos;est pas une liste de parties</translation>
    </message>
</context>
<context>
    <name>TBoardReader</name>
    <message>
        <source>Board</source>
        <extracomment>The board, as a screen reader names it.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>A cell of the board that holds no tile.</extracomment>
        <translation>trou</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A tile in its own cell; %1 is its number.</extracomment>
        <translation>%1, à sa place</translation>
    </message>
    <message>
        <source>%1, belongs in row %2, column %3</source>
        <extracomment>A tile&apos;s number, and the row and column of the cell it belongs in, counted from 1.</extracomment>
        <translation>%1, va en ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>%1 of %2 tiles in place</source>
        <extracomment>How many of the board&apos;s tiles stand in their own cells.</extracomment>
        <translation>%1 pièces sur %2 à leur place</translation>
    </message>
    <message>
        <source>Gap in row %1, column %2</source>
        <extracomment>Where the gap is, counted from 1.</extracomment>
        <translation>Trou en ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>above it: %1</source>
        <extracomment>The number of the tile above the gap; the Down arrow slides it into the gap.</extracomment>
        <translation>au-dessus : %1</translation>
    </message>
    <message>
        <source>below it: %1</source>
        <extracomment>The number of the tile below the gap; the Up arrow slides it into the gap.</extracomment>
        <translation>en dessous : %1</translation>
    </message>
    <message>
        <source>left of it: %1</source>
        <extracomment>The number of the tile left of the gap; the Right arrow slides it into the gap.</extracomment>
        <translation>à gauche : %1</translation>
    </message>
    <message>
        <source>right of it: %1</source>
        <extracomment>The number of the tile right of the gap; the Left arrow slides it into the gap.</extracomment>
        <translation>à droite : %1</translation>
    </message>
    <message>
        <source>Time: %1, moves: %2.</source>
        <extracomment>The time played (minutes:seconds) and the moves made, read out on request.</extracomment>
        <translation>Temps : %1, coups : %2.</translation>
    </message>
    <message>
        <source>%1 slid right</source>
        <extracomment>%1 is a tile&apos;s number, or several numbers, as &quot;7, 8&quot;; so are the next three.</extracomment>
        <translation>%1 glissée à droite</translation>
    </message>
    <message>
        <source>%1 slid left</source>
        <translation>%1 glissée à gauche</translation>
    </message>
    <message>
        <source>%1 slid down</source>
        <translation>%1 glissée vers le bas</translation>
    </message>
    <message>
        <source>%1 slid up</source>
        <translation>%1 glissée vers le haut</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>%1 is what the hint slid, as &quot;7 slid left&quot;.</extracomment>
        <translation>Indice : %1</translation>
    </message>
    <message>
        <source>Taken back: %1</source>
        <extracomment>%1 is what taking the move back slid, as &quot;7 slid right&quot;.</extracomment>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>Well done! Time: %1, moves: %2.</source>
        <extracomment>Told when the picture is whole: the time (minutes:seconds) and the moves.</extracomment>
        <translation>Bravo ! Temps : %1, coups : %2.</translation>
    </message>
    <message>
        <source>New game, %1 by %2</source>
        <extracomment>A new deal: the board&apos;s columns and rows.</extracomment>
        <translation>Nouvelle partie, %1 sur %2</translation>
    </message>
    <message>
        <source>Restarted</source>
        <translation>Recommencée</translation>
    </message>
    <message>
        <source>Restart taken back</source>
        <translation>Recommencement annulé</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>The picture is too large to show at %1% (%2 x %3 pixels)</source>
        <extracomment>%1% is the zoom, as &quot;400%&quot;; %2 x %3 are the width and height the board would have.</extracomment>
        <translation>L&apos;image est trop grande pour être affichée à %1% (%2 x %3 pixels)</translation>
    </message>
</context>
<context>
    <name>THistoryPanel</name>
    <message>
        <source>The mean time of the last %1 games played without hints, leaving out the fastest and the slowest of them. Games with hints are not counted.</source>
        <extracomment>The tooltip of an average of the times: %1 is how many of the last games it takes.</extracomment>
        <translation>Le temps moyen des %1 dernières parties jouées sans indice, sans la plus rapide ni la plus lente. Les parties avec indices ne comptent pas.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The history&apos;s column of when each game was completed.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The history&apos;s column of each game&apos;s time.</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Helped</source>
        <extracomment>The history&apos;s column that says whether hints or the solution shown were used.</extracomment>
        <translation>Aidée</translation>
    </message>
    <message>
        <source>Deal code</source>
        <translation>Code de la donne</translation>
    </message>
    <message>
        <source>History of games</source>
        <extracomment>The name a screen reader gives the list of the games played.</extracomment>
        <translation>Historique des parties</translation>
    </message>
    <message>
        <source>History of %1, %2 x %3</source>
        <extracomment>Above the history of one picture and grid: %1 is the picture&apos;s name, %2 its columns, %3 its rows.</extracomment>
        <translation>Historique de %1, %2 x %3</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>Above the history while there is no picture and grid to show it of.</extracomment>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Average of 5: %1</source>
        <extracomment>%1 is the average time (minutes:seconds.tenths), or a dash while there are fewer than 5 games.</extracomment>
        <translation>Moyenne de 5&#xa0;: %1</translation>
    </message>
    <message>
        <source>Average of 12: %1</source>
        <extracomment>%1 is the average time (minutes:seconds.tenths), or a dash while there are fewer than 12 games.</extracomment>
        <translation>Moyenne de 12&#xa0;: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>In the history&apos;s column &quot;Helped&quot;: hints or the solution shown were used in this game.</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No games yet</source>
        <extracomment>Said of the empty list of games by a screen reader.</extracomment>
        <translation>Aucune partie pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>TPuzzle</name>
    <message>
        <source>Please specify a picture filename to load.</source>
        <translation>Veuillez indiquer le nom du fichier image à charger.</translation>
    </message>
</context>
<context>
    <name>TStatusOverlay</name>
    <message>
        <source>Time: %1</source>
        <extracomment>The time played so far, as minutes:seconds.</extracomment>
        <translation>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The moves made so far.</extracomment>
        <translation>Coups&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hint...</source>
        <extracomment>Shown while the game looks for the next move of a hint.</extracomment>
        <translation>Indice...</translation>
    </message>
</context>
<context>
    <name>TTimesChart</name>
    <message>
        <source>Times game after game</source>
        <extracomment>The name a screen reader gives the chart of the times of the games played.</extracomment>
        <translation>Temps partie après partie</translation>
    </message>
    <message>
        <source>No games yet</source>
        <extracomment>Stands in the empty chart of times, before any game of this picture and grid.</extracomment>
        <translation>Aucune partie pour l&apos;instant</translation>
    </message>
    <message>
        <source>best %1</source>
        <extracomment>The legend of the best game&apos;s mark in the chart of times: %1 is its time (minutes:seconds).</extracomment>
        <translation>meilleur %1</translation>
    </message>
    <message>
        <source>The last %1 of %2 games.</source>
        <extracomment>What the chart of times shows, for a screen reader: the most recent %1 games of %2 in all.</extracomment>
        <translation>Les %1 dernières parties sur %2.</translation>
    </message>
    <message>
        <source>One game.</source>
        <extracomment>What the chart of times shows, for a screen reader, when it shows a single game.</extracomment>
        <translation>Une partie.</translation>
    </message>
    <message numerus="yes">
        <source>%n games.</source>
        <extracomment>What the chart of times shows, for a screen reader: %n is how many games it shows, 2 or more.</extracomment>
        <translation>
            <numerusform>%n partie.</numerusform>
            <numerusform>%n parties.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best %1, game %2.</source>
        <extracomment>In what the chart of times says: the best time (minutes:seconds) and which game it was, counted from 1 for the first game of the history.</extracomment>
        <translation>Meilleur temps %1, partie %2.</translation>
    </message>
    <message>
        <source>Every game with hints.</source>
        <extracomment>In what the chart of times says, when every game was played with hints.</extracomment>
        <translation>Toutes les parties avec indices.</translation>
    </message>
    <message>
        <source>Last %1.</source>
        <extracomment>In what the chart of times says: the time of the latest game (minutes:seconds).</extracomment>
        <translation>Dernière %1.</translation>
    </message>
</context>
<context>
    <name>TfrmBestTimes</name>
    <message>
        <source>%1 (fewest possible %2)</source>
        <extracomment>The fewest moves the player made, and the fewest that deal could be solved in.</extracomment>
        <translation>%1 (au mieux %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n moves in %1, on %2</source>
        <extracomment>The fewest moves&apos; game: its moves, its time (minutes:seconds) and its date.</extracomment>
        <translation>
            <numerusform>%n coup en %1, le %2</numerusform>
            <numerusform>%n coups en %1, le %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Grid</source>
        <extracomment>The grid size, as &quot;4 x 4&quot;.</extracomment>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>The moves of the best time&apos;s game.</extracomment>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Moins de coups</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>How many games of this picture and grid were completed.</extracomment>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>When the best time was played.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>&amp;Clear...</source>
        <translation>&amp;Effacer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Delete the best times and the history of games of every picture? This cannot be undone.</source>
        <translation>Effacer les meilleurs temps et l&apos;historique des parties de toutes les images&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>No game completed yet</source>
        <extracomment>Stands in the empty table of best times.</extracomment>
        <translation>Aucune partie terminée pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>TfrmHelpAbout</name>
    <message>
        <source>Info</source>
        <extracomment>The title of the about box.</extracomment>
        <translation>Infos</translation>
    </message>
    <message>
        <source>The Tessivo developers</source>
        <extracomment>The holder of the copyright, after the copyright sign and the year.</extracomment>
        <translation>Les développeurs de Tessivo</translation>
    </message>
    <message>
        <source>Slide the tiles with the cursor keys or the mouse,</source>
        <extracomment>The first of two lines of one sentence; the second is &quot;try to restore the original picture.&quot;</extracomment>
        <translation>Faites glisser les pièces avec les flèches ou la souris,</translation>
    </message>
    <message>
        <source>try to restore the original picture.</source>
        <extracomment>The second of two lines of one sentence; the first is &quot;Slide the tiles with the cursor keys or the mouse,&quot;</extracomment>
        <translation>et essayez de reconstituer l&apos;image d&apos;origine.</translation>
    </message>
    <message>
        <source>Visit my homepage for more games and programs</source>
        <extracomment>Stands above the home page&apos;s address.</extracomment>
        <translation>D&apos;autres jeux et programmes sur mon site web</translation>
    </message>
    <message>
        <source>You may copy this game freely.</source>
        <translation>Vous pouvez copier ce jeu librement.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Link: Enter opens it in the web browser</source>
        <extracomment>What a screen reader says of the home page&apos;s address, after it.</extracomment>
        <translation>Lien : Entrée l&apos;ouvre dans le navigateur</translation>
    </message>
</context>
<context>
    <name>TfrmHowToPlay</name>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>Le but du jeu</translation>
    </message>
    <message>
        <source>The picture is cut into tiles and shuffled; the gap is the one tile that shows no part of the picture. Slide the tiles back until the picture is whole again. The clock and the number of moves stand in the top-left corner.</source>
        <translation>L&apos;image est découpée en pièces, qui sont mélangées&#xa0;; la case vide est la seule pièce qui ne montre aucune partie de l&apos;image. Faites glisser les pièces jusqu&apos;à ce que l&apos;image soit reconstituée. Le temps et le nombre de coups s&apos;affichent dans le coin supérieur gauche.</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Clavier et souris</translation>
    </message>
    <message>
        <source>The arrow keys (or 8, 2, 4, 6 on the number pad) slide the tile next to the gap into it. A click on any tile in the gap&apos;s row or column slides the whole run of tiles toward the gap.</source>
        <translation>Les touches fléchées (ou 8, 2, 4, 6 du pavé numérique) font glisser dans la case vide la pièce voisine. Un clic sur une pièce de la ligne ou de la colonne de la case vide fait glisser vers celle-ci cette pièce et toutes celles qui l&apos;en séparent.</translation>
    </message>
    <message>
        <source>Taking moves back</source>
        <translation>Revenir en arrière</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) takes back your last move, a click&apos;s whole run at once; Redo (Ctrl+Shift+Z or Ctrl+Y) makes it again. Restart (F5) plays the same deal again from the start, and can be taken back too. New game (F2) deals afresh.</source>
        <translation>Annuler (Ctrl+Z) revient sur votre dernier coup (pour un clic, sur toute la rangée à la fois)&#xa0;; Rétablir (Ctrl+Maj+Z ou Ctrl+Y) le rejoue. Recommencer (F5) reprend la même partie depuis le début, et peut lui aussi être annulé. Nouvelle partie (F2) mélange de nouveau.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Hint (H) makes the next move of a solution for you; on boards of up to 16 tiles, hint after hint solves it in the fewest moves possible. A hint counts as a move, and a game helped by one counts as completed but sets no best time.</source>
        <translation>Indice (H) joue pour vous le coup suivant d&apos;une solution&#xa0;; sur un plateau de 16 pièces au plus, indice après indice, le puzzle est résolu en un minimum de coups. Un indice compte comme un coup, et une partie jouée avec un indice compte comme terminée, mais n&apos;établit pas de meilleur temps.</translation>
    </message>
    <message>
        <source>Peek</source>
        <translation>Voir l&apos;image entière</translation>
    </message>
    <message>
        <source>Hold Space to look at the whole picture; let go to see the board again. Game &gt; Peek shows it until your next key or click. A peek is no move, and the clock goes on.</source>
        <translation>Maintenez la barre d&apos;espace enfoncée pour voir l&apos;image entière&#xa0;; relâchez-la pour revenir au plateau. Partie &gt; Voir l&apos;image entière l&apos;affiche jusqu&apos;à ce que vous appuyiez sur une touche ou cliquiez. Regarder l&apos;image ne compte pas comme un coup, et le temps continue de s&apos;écouler.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>For every picture and grid the game keeps your best time, your fewest moves and how many games you completed: Game &gt; Best times (Ctrl+H).</source>
        <translation>Pour chaque image et chaque grille, le jeu conserve votre meilleur temps, votre plus petit nombre de coups et le nombre de parties terminées&#xa0;: Partie &gt; Meilleurs temps (Ctrl+H).</translation>
    </message>
    <message>
        <source>Pictures and zoom</source>
        <translation>Images et zoom</translation>
    </message>
    <message>
        <source>Open a picture with Ctrl+O or drop it on the window; Page Up and Page Down step through the pictures of its folder. The Zoom menu shows the board at 25 to 400 %, and Fit to screen (Ctrl+0) fits large photos to your screen. Game &gt; Settings sets the grid, frames, numbers, the border and what the corner shows.</source>
        <translation>Ouvrez une image avec Ctrl+O ou déposez-la sur la fenêtre&#xa0;; les touches Page précédente et Page suivante parcourent les images de son dossier. Le menu Zoom affiche le plateau de 25 à 400&#xa0;%, et Ajuster à l&apos;écran (Ctrl+0) adapte les grandes photos à votre écran. Partie &gt; Paramètres règle la grille, les cadres, les numéros, la bordure et ce qu&apos;affiche le coin.</translation>
    </message>
    <message>
        <source>Game &gt; Pictures (Ctrl+P) shows the pictures of the folder as thumbnails, each with its best time at this grid and a folded corner where a game is kept; Enter or a double click opens one.</source>
        <translation>Partie &gt; Images (Ctrl+P) montre les images du dossier en vignettes, chacune avec son meilleur temps pour cette grille et un coin replié si une partie y est conservée&#xa0;; Entrée ou un double-clic en ouvre une.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Game &gt; Animate slides lets the tiles glide instead of jumping. Game &gt; Keep unfinished game keeps a game you leave and goes on with it at the next start.</source>
        <translation>Partie &gt; Animer les glissements fait glisser les pièces au lieu de les faire sauter. Partie &gt; Conserver la partie inachevée garde la partie que vous quittez et la reprend au démarrage suivant.</translation>
    </message>
    <message>
        <source>Where things are kept</source>
        <translation>Emplacement des fichiers</translation>
    </message>
    <message>
        <source>Settings: %1&lt;br&gt;Best times: %2</source>
        <translation>Paramètres&#xa0;: %1&lt;br&gt;Meilleurs temps&#xa0;: %2</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Jouer avec un lecteur d&apos;écran</translation>
    </message>
    <message>
        <source>The board is a table a screen reader can read: each cell says its tile&apos;s number and the row and column it belongs in, or that it is the gap, and every move is told as it is made. I, K, J and L move a reading focus up, down, left and right over the cells without sliding anything; Esc puts it away. G tells where the gap is and which tiles stand around it, T tells the time and the moves. Game &gt; Contrast and large numbers draws large numbers, an edged gap and the time and moves on a solid ground.</source>
        <translation>Le plateau est un tableau qu&apos;un lecteur d&apos;écran peut lire : chaque case dit le numéro de sa pièce et la ligne et la colonne où elle va, ou qu&apos;elle est le trou, et chaque coup est annoncé dès qu&apos;il est joué. I, K, J et L déplacent un focus de lecture vers le haut, le bas, la gauche et la droite sur les cases sans rien faire glisser ; Échap le retire. G dit où est le trou et quelles pièces l&apos;entourent, T dit le temps et les coups. Partie &gt; Contraste et grands numéros affiche de grands numéros, un trou bordé et le temps et les coups sur un fond uni.</translation>
    </message>
    <message>
        <source>Deals, pause and the solution</source>
        <translation>Donnes, pause et solution</translation>
    </message>
    <message>
        <source>Every deal has a code (Game &gt; Deal code...): Play a deal... or tessivo2 --deal CODE deals the same board on any machine, and Today&apos;s deal gives every player the same board on the same day. Pause (P) stops the clock and covers the board until P or a slide key. Show solution (D) plays the rest of a solution until any key or click; the game then counts as helped. Show distance left tells the fewest moves still needed on boards of up to 16 tiles. Ctrl+N deals a new game, as F2 does.</source>
        <translation>Chaque donne a un code (Partie &gt; Code de la donne...) : Choisir une donne... ou tessivo2 --deal CODE distribue le même plateau sur toute machine, et Donne du jour donne à chacun le même plateau le même jour. Pause (P) arrête l&apos;horloge et couvre le plateau jusqu&apos;à P ou une touche de glissement. Afficher la solution (D) joue le reste d&apos;une solution jusqu&apos;à une touche ou un clic ; la partie compte alors comme aidée. Coups restants minimaux indique le moins de coups encore nécessaires sur les plateaux de 16 cases au plus. Ctrl+N distribue une nouvelle partie, comme F2.</translation>
    </message>
    <message>
        <source>Below the table stands the history of the picture and grid chosen in it: every game with its date, time, moves, whether it was helped and its deal code, newest first, a chart of the times with the best marked, and the averages of 5 and of 12: the mean time of the last 5 or 12 games without hints, their fastest and slowest left out, as speed players count.</source>
        <translation>Sous le tableau figure l&apos;historique de l&apos;image et de la grille qui y sont choisies&#xa0;: chaque partie avec sa date, son temps, ses coups, si elle a été aidée et son code de donne, la plus récente d&apos;abord, un graphique des temps où le meilleur est marqué, et les moyennes de 5 et de 12&#xa0;: le temps moyen des 5 ou 12 dernières parties sans indice, sans la plus rapide ni la plus lente, comme les comptent les joueurs de vitesse.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>All picture files</source>
        <extracomment>A kind of file the open dialog lists, as are the three that follow.</extracomment>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Bitmap files</source>
        <translation>Fichiers bitmap</translation>
    </message>
    <message>
        <source>JPEG files</source>
        <translation>Fichiers JPEG</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <extracomment>The Game menu. Each of its items needs an access key (&amp;) of its own.</extracomment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Res&amp;tart</source>
        <extracomment>Plays the same deal again from the start.</extracomment>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Réta&amp;blir</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>The game makes the next move for the player.</extracomment>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Open picture</source>
        <translation>&amp;Ouvrir une image</translation>
    </message>
    <message>
        <source>P&amp;ictures...</source>
        <extracomment>Shows the pictures of the current folder as thumbnails, to open one.</extracomment>
        <translation>Imag&amp;es...</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Best times...</source>
        <translation>&amp;Meilleurs temps...</translation>
    </message>
    <message>
        <source>&amp;Keep unfinished game</source>
        <extracomment>A check item: a game not completed is kept when the game ends, and taken up at the next start.</extracomment>
        <translation>&amp;Conserver la partie inachevée</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Fit to screen</source>
        <extracomment>Scales the picture down until the whole window fits on the screen.</extracomment>
        <translation>&amp;Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Peek</source>
        <translation>&amp;Voir l&apos;image entière</translation>
    </message>
    <message>
        <source>&amp;Animate slides</source>
        <translation>Animer les &amp;glissements</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>Pre&amp;vious picture</source>
        <extracomment>Opens the previous picture of the current picture&apos;s folder.</extracomment>
        <translation>Image précé&amp;dente</translation>
    </message>
    <message>
        <source>Ne&amp;xt picture</source>
        <translation>Image &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Contrast and large numbers</source>
        <extracomment>A check item: large tile numbers, a gap that shows in any palette, the time and moves on a solid ground.</extracomment>
        <translation>Contras&amp;te et grands numéros</translation>
    </message>
    <message>
        <source>Deal code</source>
        <translation>Code de la donne</translation>
    </message>
    <message>
        <source>This game was not dealt from a code, so it has none.</source>
        <translation>Cette partie n&apos;a pas été distribuée à partir d&apos;un code : elle n&apos;en a donc pas.</translation>
    </message>
    <message>
        <source>Anyone who plays this code gets the same board, on any picture:</source>
        <extracomment>Above the code of the deal being played.</extracomment>
        <translation>Qui joue ce code obtient le même plateau, sur n&apos;importe quelle image :</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Copies the deal code to the clipboard.</extracomment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Play a deal</source>
        <extracomment>Asks for a deal code; &quot;today&quot; is the word ReadDealRequest takes, in English.</extracomment>
        <translation>Choisir une donne</translation>
    </message>
    <message>
        <source>Deal code (or &quot;today&quot; for today&apos;s deal):</source>
        <translation>Code de la donne (ou &quot;today&quot; pour la donne du jour) :</translation>
    </message>
    <message>
        <source>Pla&amp;y a deal...</source>
        <extracomment>Asks for a deal code and deals that board.</extracomment>
        <translation>C&amp;hoisir une donne...</translation>
    </message>
    <message>
        <source>Today&apos;s dea&amp;l</source>
        <extracomment>The same deal for every player on the same day, at the grid played.</extracomment>
        <translation>Donne du &amp;jour</translation>
    </message>
    <message>
        <source>&amp;Deal code...</source>
        <extracomment>Shows the code of the deal being played.</extracomment>
        <translation>Code de &amp;la donne...</translation>
    </message>
    <message>
        <source>Pause &amp;game</source>
        <extracomment>A check item: the clock stops and the board is covered until the player goes on.</extracomment>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>Sho&amp;w solution</source>
        <extracomment>The game plays the rest of the solution, slide after slide, until any key or click.</extracomment>
        <translation>A&amp;fficher la solution</translation>
    </message>
    <message>
        <source>Fewest moves left: %1</source>
        <extracomment>Below the time and moves: the fewest moves that still solve the board; &quot;...&quot; while it is worked out.</extracomment>
        <translation>Coups restants au minimum : %1</translation>
    </message>
    <message>
        <source>Show distance le&amp;ft</source>
        <extracomment>A check item: the fewest moves still needed, below the time and moves, on boards of up to 16 tiles.</extracomment>
        <translation>Coups restants minimau&amp;x</translation>
    </message>
</context>
<context>
    <name>TfrmPictures</name>
    <message>
        <source>Best %1</source>
        <extracomment>Under a picture of the album: its best time at the grid played now (minutes:seconds).</extracomment>
        <translation>Meilleur temps %1</translation>
    </message>
    <message>
        <source>%1 (a game is kept)</source>
        <extracomment>The tip of a picture in the album: its name, and that an unfinished game is kept on it.</extracomment>
        <translation>%1 (une partie est conservée)</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>The album&apos;s title: the pictures of a folder, as thumbnails.</extracomment>
        <translation>Images</translation>
    </message>
    <message>
        <source>&amp;Folder...</source>
        <extracomment>Chooses another folder of pictures for the album.</extracomment>
        <translation>&amp;Dossier...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>Opens the picture chosen in the album, as Open picture does.</extracomment>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Choose a folder of pictures</source>
        <translation>Choisir un dossier d&apos;images</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <extracomment>The title of the group that holds the grid size.</extracomment>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Grid size</source>
        <extracomment>Followed by two boxes: the number of columns &quot;x&quot; the number of rows.</extracomment>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Show grid</source>
        <extracomment>Draws a frame around each tile.</extracomment>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <extracomment>Draws each tile&apos;s number on it.</extracomment>
        <translation>Afficher les numéros</translation>
    </message>
    <message>
        <source>Show time played</source>
        <translation>Afficher le temps de jeu</translation>
    </message>
    <message>
        <source>Show nr. of moves</source>
        <extracomment>Shows the number of moves made so far.</extracomment>
        <translation>Afficher le nombre de coups</translation>
    </message>
    <message>
        <source>Border size</source>
        <extracomment>A slider follows: the width of the uncut picture around the tiles, as a percentage.</extracomment>
        <translation>Taille de la bordure</translation>
    </message>
    <message>
        <source>Grid size, columns</source>
        <extracomment>A screen reader&apos;s name for the first grid box.</extracomment>
        <translation>Taille de la grille, colonnes</translation>
    </message>
    <message>
        <source>Grid size, rows</source>
        <extracomment>A screen reader&apos;s name for the second grid box.</extracomment>
        <translation>Taille de la grille, lignes</translation>
    </message>
</context>
</TS>
