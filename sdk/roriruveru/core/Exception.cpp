#include "Exception.hpp"
