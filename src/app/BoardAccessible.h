#pragma once

// Makes the board's image control, where it has a board reader, an
// accessible table of named cells, and the status overlay a text a screen
// reader can read. Called once before the first accessible is asked for;
// later calls do nothing.
void InstallBoardAccessibility();
