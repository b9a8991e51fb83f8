#pragma once

class Context;

// Tells the shell, which sits below the windows and knows them only as forms, which window shows
// an open data file: the grade sheet.
void ConnectWindows(Context& ctx);
