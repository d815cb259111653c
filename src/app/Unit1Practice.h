#pragma once

// Fresh graphs for practice (Unit1Practice.cpp): «Новое задание...» asks for a level and puts a new
// practice graph in place for the exercise, «Задание по номеру...» takes the seed a teacher gives
// the class. The seed names the graph (in the exercise window and on its worksheet) until the
// graph is replaced or edited.

#include "listeners.h"

#include "practice_graph.h"

#include <optional>

// Puts the practice graph of `seed` in place of the current graph, named by its seed. False when
// it was refused, the current graph staying.
bool AdoptPracticeGraph(TaskSeed seed);
// The seed of the graph shown, when it is a practice graph as its seed made it.
std::optional<TaskSeed> ShownTaskSeed();
// Forgets the seed of the graph shown whenever the graph is replaced or edited (its registrations
// go into `listening`).
void FollowTaskSeeds(Registrations& listening);

// A new variant for a practice task: the environment's, or drawn by the system.
int NewTaskVariant();

// «Новое задание...»: the level asked, a new variant of it adopted and the exercise started on it.
void NewPracticeTask();
// «Задание по номеру...»: the seed typed (as a teacher says it: «2-1873»), its graph adopted and
// the exercise started on it.
void PracticeTaskBySeed();
