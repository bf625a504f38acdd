// Every shared routine of Module1.
#pragma once

#include "Module1_dict.h"
#include "Module1_draw.h"
#include "Module1_filters.h"
#include "Module1_folders.h"
#include "Module1_pages.h"
#include "Module1_presets.h"
#include "Module1_questions.h"
#include "Module1_rawpdf.h"
#include "Module1_strip.h"
#include "Module1_text.h"
#include "Module1_tints.h"
#include "Module1_units.h"
#include "Module1_words.h"
#include "Module1_yield.h"
