#include <roriruveru/model/Site.hpp>
