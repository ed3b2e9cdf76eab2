// The question lists of SYOSU53, one block where an exercise starts reading.
#include "units/decimals/Syosu53.h"

namespace sora::units::syosu53 {

// Caption 4: a value and the value rounded at its top digit.
const std::array<std::string_view, 4> kRoundingList = {
    // records 1 to 7
    "835,800\n"
    "187,200\n"
    "270,300\n"
    "382,400\n"
    "115,100\n"
    "218,200\n"
    "275,300",
    // records 8 to 13
    "719,700\n"
    "286,300\n"
    "5.9,6\n"
    "29450,30000\n"
    "817000,800000\n"
    "205,200",
    // records 14 to 19
    "593,600\n"
    "307,300\n"
    "910,900\n"
    "194,200\n"
    "19020,20000\n"
    "90313,90000",
    // records 20 to 29
    "2.2,2\n"
    "3.2,3\n"
    "2.6,3\n"
    "4.4,4\n"
    "8.4,8\n"
    "6.7,7\n"
    "4.8,5\n"
    "8.92,9\n"
    "4.26,4\n"
    "9.86,10",
};

// Caption 5: a x b, and the whole numbers a' x b' of the hint.
const std::array<std::string_view, 4> kProductList = {
    // records 1 to 7
    "80,2.4,80,24\n"
    "13,1.25,13,125\n"
    "70,1.2,70,12\n"
    "50,3.4,50,34\n"
    "120,2.5,120,25\n"
    "43,3.8,43,38\n"
    "56,1.9,56,19",
    // records 8 to 14
    "35,4.8,35,48\n"
    "54,0.32,54,32\n"
    "27,0.68,27,68\n"
    "245,0.13,245,13\n"
    "528,0.32,528,32\n"
    "63,0.28,63,28\n"
    "72,4.9,72,49",
    // records 15 to 21
    "2.1,3.2,21,32\n"
    "2.6,4.4,26,44\n"
    "8.4,1.3,84,13\n"
    "3.6,6.7,36,67\n"
    "4.8,2.5,48,25\n"
    "9.3,0.9,93,9\n"
    "3.2,5.6,32,56",
    // records 22 to 31
    "4.26,2.8,426,28\n"
    "9.86,7.2,986,72\n"
    "45.3,2.06,453,206\n"
    "13.7,0.08,137,8\n"
    "6.87,2.8,687,28\n"
    "35.4,4.5,354,45\n"
    "34.8,1.12,348,112\n"
    "2.07,1.6,207,16\n"
    "1.4,0.07,14,7\n"
    "7.8,0.09,78,9",
};

// Caption 6: a / b, and the whole numbers a' / b' of the hint.
const std::array<std::string_view, 4> kQuotientList = {
    // records 1 to 8
    "6,1.2,6,12\n"
    "9,0.6,9,6\n"
    "40,1.25,40,125\n"
    "4,0.25,4,25\n"
    "3,0.06,3,6\n"
    "7,0.2,7,2\n"
    "62,0.5,62,5\n"
    "17,2.5,17,25",
    // records 9 to 14
    "7.14,3.4,714,34\n"
    "6.45,1.5,645,15\n"
    "6.66,3.7,666,37\n"
    "9.24,4.2,924,42\n"
    "11.16,1.8,1116,18\n"
    "31.82,4.3,3182,43",
    // records 15 to 20
    "23.04,6.4,2304,64\n"
    "12.15,1.8,1215,18\n"
    "4.9,2.5,49,25\n"
    "44.8,1.28,448,128\n"
    "2.4,1.5,24,15\n"
    "61.8,7.5,618,75",
    // records 21 to 30
    "3.69,1.8,369,18\n"
    "1.26,1.25,126,125\n"
    "65,2.6,65,26\n"
    "49,3.5,49,35\n"
    "45.5,1.75,455,175\n"
    "54,1.35,54,135\n"
    "3.23,3.8,323,38\n"
    "4.5,0.75,45,75\n"
    "2.4,4.8,24,48\n"
    "3.06,4.5,306,45",
};

// Caption 7: a / b with a whole quotient and a remainder, and the hint a' / b' (the numbers ten or a
// hundred times as large) with its quotient and remainder.
const std::array<std::string_view, 4> kRemainderList = {
    // records 1 to 3
    "2.5,0.8,25,8,3,3,0.1,1\n"
    "3,0.4,30,4,7,7,0.2,2\n"
    "2.4,0.9,24,9,2,2,0.6,6",
    // records 4 to 7
    "3.1,2.5,31,25,1,1,0.6,6\n"
    "19,0.9,190,9,21,21,0.1,1\n"
    "31.7,4.6,317,46,6,6,4.1,41\n"
    "9.8,2.6,98,26,3,3,2,20",
    // records 8 to 9
    "13.2,5.5,132,55,2,2,2.2,22\n"
    "2.74,0.28,274,28,9,9,0.22,22",
    // records 10 to 19
    "22.3,2.5,223,25,8,8,2.3,23\n"
    "46.4,2.25,4640,225,20,20,1.4,140\n"
    "2.5,0.8,25,8,3,3,0.1,1\n"
    "13.5,0.42,1350,42,32,32,0.06,6\n"
    "32.5,4.7,325,47,6,6,4.3,43\n"
    "23.7,3.9,237,39,6,6,0.3,3\n"
    "23.8,8.7,238,87,2,2,6.4,64\n"
    "3.2,0.23,320,23,13,13,0.21,21\n"
    "1.3,0.76,130,76,1,1,0.54,54\n"
    "4.3,0.07,430,7,61,61,0.03,3",
};

// Caption 8, levels 1 and 2: a value and the value rounded to tenths.
const std::array<std::string_view, 2> kTenthsList = {
    // records 1 to 10
    "1.18,1.2\n"
    "2.85,2.9\n"
    "2.74,2.7\n"
    "3.25,3.3\n"
    "0.42,0.4\n"
    "0.92,0.9\n"
    "3.84,3.8\n"
    "4.02,4\n"
    "1.82,1.8\n"
    "10.26,10.3",
    // records 11 to 20
    "8.112,8.1\n"
    "3.672,3.7\n"
    "2.888,2.9\n"
    "4.872,4.9\n"
    "1.234,1.2\n"
    "7.354,7.4\n"
    "46.52,46.5\n"
    "38.71,38.7\n"
    "56.05,56.1\n"
    "23.64,23.6",
};

// Caption 8, levels 3 and 4: the question, its answer and unit, the quantity a drawn as the first bar
// and the second quantity b (the quantity compared with, or the multiple).
const std::array<std::string_view, 2> kTimesProblems = {
    // records 1 to 5
    "10cmは4cmの何倍?,2.5,倍,10,4\n"
    "25cmは10cmの何倍?,2.5,倍,25,10\n"
    "3kgは5kgの何倍?,0.6,倍,3,5\n"
    "4kgは10kgの何倍?,0.4,倍,4,10\n"
    "6kgは5kgの何倍?,1.2,倍,6,5",
    // records 6 to 10
    "3mの0.5倍は?,1.5,m,3,0.5\n"
    "120kmの0.01倍は?,1.2,km,120,0.01\n"
    "100gの0.7倍は?,70,g,100,0.7\n"
    "30cmの1.2倍は?,36,cm,30,1.2\n"
    "2kgの0.8倍は?,1.6,kg,2,0.8",
};

}  // namespace sora::units::syosu53
