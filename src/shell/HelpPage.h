#pragma once

class AppFolder;

// Writes the program's help page (carried as a resource) below the program's folder, replacing a copy that
// differs. False when the file cannot be written.
bool writeHelpPage(const AppFolder& folder);
