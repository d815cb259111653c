#pragma once

// Makes sure the program runs with a UTF-8 character type. The environment's locale is tried as
// the application object will try it; when it does not exist on this system or its character set
// is not UTF-8 (no locale variables at all, LANG=C, a KOI8-R locale), LC_ALL is set to C.UTF-8,
// which every glibc system has. Without it Xlib writes the windows' Russian titles into WM_NAME as
// Latin-1 mojibake. Call it before the application object is made; it leaves the process in the
// locale that the environment now names.
void UseUtf8CharacterType();
