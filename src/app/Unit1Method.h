#pragma once

// The method of the search (Unit1Method.cpp): the depth-first search with its stack, which the
// program starts with, or the breadth-first search with its queue. The choice holds for the rest
// of the run, over every graph that comes.

class SearchMethod;

// Chooses `method` for the search: the search on the current graph starts again, as after an edit,
// with no step made (the steps belong to the method that made them); the line under the drawing
// takes the method's caption, and the menus check the method's item. Nothing changes while the
// search is locked (an exercise or a lesson's task holds it) or when `method` is the one chosen
// already.
void ChooseSearchMethod(const SearchMethod& method);
// The label before the line under the drawing names the chosen method's line, «Стек:» or
// «Очередь:», and the line begins right after it, at its laid-out place where the label leaves
// room for it.
void ShowLineCaption();
