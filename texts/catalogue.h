// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every number of the text store the program reads, in one place. Data sets
// whose size follows the data take the numbers present in their range.
namespace velundo::catalogue {

// Character records, then the syllables, radicals and radical stroke counts.
inline constexpr int kCharacterFirst = 101;
inline constexpr int kCharacterLast = 240;
inline constexpr int kSyllables = 252;
inline constexpr int kRadicals = 253;
inline constexpr int kRadicalStrokes = 254;

// The Chinese explanations written for the program, one line per character,
// as many texts as the data needs.
inline constexpr int kChineseExplanationsFirst = 260;
inline constexpr int kChineseExplanationsLast = 299;

// English word list, in alphabetical order across the texts present.
inline constexpr int kWordsFirst = 301;
inline constexpr int kWordsLast = 399;
// The English headwords that CC-CEDICT leads a Chinese word to, one Chinese
// word a line, as many texts as the data needs.
inline constexpr int kWordsByChineseFirst = 1001;
inline constexpr int kWordsByChineseLast = 1099;

// Documents shown by the viewer.
inline constexpr int kSolarTerms = 403;
inline constexpr int kUnits = 404;
inline constexpr int kCountries = 405;
inline constexpr int kAsciiTable = 406;
inline constexpr int kMinorities = 408;
inline constexpr int kDynasties = 409;
inline constexpr int kPinyinScheme = 412;
inline constexpr int kPunctuation = 413;
inline constexpr int kUserGuide = 415;
inline constexpr int kFoodEnergy = 416;
inline constexpr int kDocuments[] = {kSolarTerms, kUnits, kCountries, kAsciiTable, kMinorities,
                                     kDynasties, kPinyinScheme, kPunctuation, kUserGuide,
                                     kFoodEnergy};

// Counties with area and postal codes; administrative region codes.
inline constexpr int kPostalFirst = 419;
inline constexpr int kPostalLast = 420;
inline constexpr int kRegionsFirst = 421;
inline constexpr int kRegionsLast = 449;

// Classical readings, one text each in the order of the readings list.
inline constexpr int kReadingsFirst = 450;
inline constexpr int kReadingsLast = 461;

// The elements of the periodic table, one record a line.
inline constexpr int kElements = 470;

// Idioms, 400 a text, as many texts as the data needs.
inline constexpr int kIdiomsFirst = 501;
inline constexpr int kIdiomsLast = 999;

}  // namespace velundo::catalogue
