#include "ScriptHostTestSupport.hpp"

#include "EngineProcess.hpp"
#include "support/BuildPaths.hpp"

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <thread>
#include <stdexcept>

#include <csignal>

namespace fs = boost::filesystem;

namespace vantora::test {

namespace {

  // Modes: success, unchanged, untouched, bad-model, old-input, fail, na, raise, hang PIDFILE SECONDS, kill, no-answer,
  // bad-json, exit.
  const char* const pythonHost = R"PY(import json, os, re, signal, subprocess, sys, time

with open(sys.argv[-1]) as f:
    req = json.load(f)
here = os.path.dirname(os.path.abspath(__file__))
calls = os.path.join(here, "calls")
os.makedirs(calls, exist_ok=True)
with open(os.path.join(calls, "%04d.json" % len(os.listdir(calls))), "w") as f:
    json.dump({"request": req, "argv": sys.argv, "cwd": os.getcwd(),
               "pythonpath": os.environ.get("PYTHONPATH", "")}, f)
with open(req["script"]) as f:
    words = f.readline().split()[2:]
mode = words[0]
print("stand-in host: " + mode, flush=True)
sys.stderr.write("stand-in host on stderr\n")
sys.stderr.flush()

def answer(value):
    with open(req["result_path"], "w") as f:
        json.dump(value, f)

if mode == "success" and req["action"] == "arguments":
    answer({"ok": True, "arguments": [
        {"name": "depth", "display_name": "Depth", "type": "Double", "units": "m", "required": True,
         "model_dependent": False, "default_value": 2.5},
        {"name": "seen_model", "type": "String", "required": False, "model_dependent": True,
         "default_value": req.get("model_path", "")}]})
elif mode == "old-input":
    # The input file given back as release 8.4 writes its Version.
    with open(req["workspace_path"]) as f:
        text = f.read()
    with open(req["output_workspace_path"], "w") as f:
        f.write(re.sub(r"Version,[^;]*;", "Version,8.4;", text, count=1))
    answer({"ok": True, "result": "Success", "info": [], "warnings": [], "errors": [],
            "initial_condition": None, "final_condition": None, "values": []})
elif mode in ("success", "unchanged", "bad-model"):
    if req.get("output_model_path"):
        with open(req["model_path"]) as f:
            text = f.read()
        with open(req["output_model_path"], "w") as f:
            if mode == "unchanged":
                f.write(text)
            else:
                f.write("garbage" if mode == "bad-model" else text.replace("Seed Building", "Scripted Building"))
    if req.get("output_workspace_path"):
        with open(req["workspace_path"]) as f:
            text = f.read()
        with open(req["output_workspace_path"], "w") as f:
            f.write(text + "\nOutput:Variable,\n  *,\n  Stand-in Variable,\n  Hourly;\n")
    if req["measure_type"] == "ReportingMeasure":
        with open("report.html", "w") as f:
            f.write("<html><head><title>Stand-in Report</title></head></html>")
    answer({"ok": True, "result": "Success", "info": ["Changed the model."], "warnings": ["A warning."],
            "errors": [], "initial_condition": "Before", "final_condition": "After",
            "values": [{"name": "count", "value": 3, "type": "Integer"},
                       {"name": "area", "value": 12.5, "type": "Double", "units": "m2"}]})
elif mode == "untouched":
    # As the real host answers for a target that nothing changed: no file back.
    answer({"ok": True, "result": "Success", "unchanged": True, "info": [], "warnings": [], "errors": [],
            "initial_condition": None, "final_condition": None, "values": []})
elif mode == "fail":
    answer({"ok": False, "result": "Fail", "info": ["Looked at the model."], "warnings": [],
            "errors": ["The measure cannot work on this model."], "initial_condition": None,
            "final_condition": None, "values": []})
elif mode == "na":
    answer({"ok": True, "result": "NA", "info": ["Nothing to change."], "warnings": [], "errors": [],
            "initial_condition": None, "final_condition": None, "values": []})
elif mode == "raise":
    message = "NameError: undefined local variable or method `foo'"
    if req["action"] == "arguments":
        answer({"ok": False, "error": message})
    else:
        answer({"ok": False, "result": "Fail", "info": [], "warnings": [], "errors": [],
                "initial_condition": None, "final_condition": None, "values": [], "error": message})
elif mode == "hang":
    sleeper = subprocess.Popen(["sleep", words[2]])
    with open(words[1] + ".tmp", "w") as f:
        f.write("%d %d" % (os.getpid(), sleeper.pid))
    os.rename(words[1] + ".tmp", words[1])
    time.sleep(600)
elif mode == "kill":
    os.kill(os.getpid(), signal.SIGKILL)
elif mode == "no-answer":
    pass
elif mode == "bad-json":
    with open(req["result_path"], "w") as f:
        f.write("{not json")
elif mode == "exit":
    sys.stderr.write("Traceback: the host broke\n")
    sys.exit(3)
)PY";

  // The Ruby stand-in knows success only: it shows the interpreter's command line.
  const char* const rubyHost = R"RB(require 'json'
req = JSON.parse(File.read(ARGV[-1]))
here = File.dirname(File.expand_path(__FILE__))
calls = File.join(here, 'calls')
Dir.mkdir(calls) unless Dir.exist?(calls)
File.write(File.join(calls, format('%04d.json', Dir.children(calls).size)),
           JSON.generate({ 'request' => req, 'argv' => ARGV, 'cwd' => Dir.pwd,
                           'load_path_has_bindings' => $LOAD_PATH.include?(here) }))
puts 'stand-in ruby host'
if req['action'] == 'arguments'
  File.write(req['result_path'], JSON.generate({ 'ok' => true, 'arguments' => [
    { 'name' => 'flag', 'type' => 'Boolean', 'required' => false, 'model_dependent' => false, 'default_value' => true }] }))
else
  if req['output_model_path']
    File.write(req['output_model_path'], File.read(req['model_path']).gsub('Seed Building', 'Scripted Building'))
  end
  File.write(req['result_path'], JSON.generate({ 'ok' => true, 'result' => 'Success', 'info' => ['Ruby ran.'],
    'warnings' => [], 'errors' => [], 'initial_condition' => nil, 'final_condition' => nil, 'values' => [] }))
end
)RB";

  const char* const measureXml = R"XML(<?xml version="1.0" encoding="utf-8"?>
<measure>
  <schema_version>1.0</schema_version>
  <name>%NAME%</name>
  <uid>%UID%</uid>
  <version_id>%VERSION%</version_id>
  <class_name>StandInMeasure</class_name>
  <display_name>%NAME%</display_name>
  <description>A measure for the parent's tests.</description>
  <modeler_description>Its script steers the stand-in host.</modeler_description>
  <measure_type>%TYPE%</measure_type>
  <language>%LANGUAGE%</language>
  <taxonomy_tag>Whole Building.Space Types</taxonomy_tag>
  <arguments>
    <argument>
      <name>depth</name>
      <display_name>Depth</display_name>
      <type>Double</type>
      <required>false</required>
      <model_dependent>false</model_dependent>
      <default_value>1.5</default_value>
    </argument>
  </arguments>
  <files>
    <file>
      <filename>%SCRIPT%</filename>
      <usage_type>script</usage_type>
      <checksum>00000000</checksum>
    </file>
  </files>
</measure>
)XML";

  // The search goes on behind the text just put in, so a replacement that contains the searched
  // text does not loop: "a" to "aa" in "ab" gives "aab", and the next search starts at index 2.
  // `from` must not be empty, since an empty string is found at each position.
  void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
  }

}  // namespace

// Both scripts are written whatever language a test uses. Their file names are part of the
// agreement with the runner, which starts measure_host.py from the bindings folder.
StandInHost::StandInHost() {
  writeText(m_dir / "measure_host.py", pythonHost);
  writeText(m_dir / "measure_host.rb", rubyHost);
}

cli::MeasureHostSettings StandInHost::settings(std::chrono::milliseconds timeout) const {
  // The interpreters the build chose: a version manager's shim on PATH would
  // add its own start-up to every child.
  cli::MeasureHostSettings settings = cli::MeasureHostSettings::standard();
  // What changes here is a copy handed to the caller, so a test can break one setting, as the
  // refusal tests do, without touching the host. The interpreters stay as standard() found them
  // and may be empty.
  settings.bindingsDir = dir();
  settings.runTimeout = timeout;
  settings.argumentsTimeout = timeout;
  return settings;
}

std::vector<Json::Value> StandInHost::calls() const {
  std::vector<path> files;
  boost::system::error_code ec;
  for (fs::directory_iterator it(dir() / "calls", ec), end; !ec && it != end; ++it) {
    files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  std::vector<Json::Value> result;
  for (const auto& file : files) {
    result.push_back(parseJson(filetypes::readFile(file).value_or("")));
  }
  return result;
}

// Fills the template, writes measure.xml and the script, and reads the folder back as a measure.
// The folder's last name becomes the measure's name and display name, so steps can refer to it by
// that name.
QMXMeasure writeScriptMeasure(const path& folder, const std::string& mode, const MeasureType& type,
                              const MeasureLanguage& language) {
  const bool python = language == MeasureLanguage::Python;
  const std::string script = python ? "measure.py" : "measure.rb";
  std::string xml = measureXml;
  replaceAll(xml, "%NAME%", toString(folder.filename()));
  // Fresh ids for each measure; fixed ones in the template would make all the folders written from
  // it claim the same identity.
  replaceAll(xml, "%UID%", filetypes::newUid());
  replaceAll(xml, "%VERSION%", filetypes::newUid());
  replaceAll(xml, "%TYPE%", type.valueName());
  replaceAll(xml, "%LANGUAGE%", python ? "Python" : "Ruby");
  replaceAll(xml, "%SCRIPT%", script);
  writeText(folder / "measure.xml", xml);
  writeText(folder / script, "# mode: " + mode + "\n");
  auto measure = QMXMeasure::load(folder);
  // Checked here so that a template that no longer loads stops the test while it is set up, and
  // does not show up later as a puzzling failed run.
  if (!measure || measure->error()) {
    throw std::runtime_error("cannot read the stand-in measure in " + folder.string());
  }
  return *measure;
}

QMXMeasure installTestMeasure(const path& folder, const std::string& testMeasure, const std::string& className,
                              const MeasureLanguage& language) {
  writeScriptMeasure(folder, "unused", MeasureType::ModelMeasure, language);
  std::string xml = filetypes::readFile(folder / "measure.xml").value_or("");
  // A plain text swap over the whole file: a folder name containing StandInMeasure would be
  // changed along with the class name.
  replaceAll(xml, "StandInMeasure", className);
  writeText(folder / "measure.xml", xml);
  const std::string script = language == MeasureLanguage::Python ? "measure.py" : "measure.rb";
  // The target already exists, written by writeScriptMeasure, and copy_file would refuse it
  // without the overwrite option.
  fs::copy_file(path(testDataDir()) / "measures" / testMeasure / script, folder / script,
                fs::copy_options::overwrite_existing);
  // Read again, as the measure writeScriptMeasure returned was loaded before the class name and
  // the script changed.
  return *QMXMeasure::load(folder);
}

// The interpreter is looked for first, so where both are missing the reason names the interpreter.
// Callers use the text as the message of a skipped test.
std::optional<std::string> missingBindings(const MeasureLanguage& language) {
  const cli::MeasureHostSettings settings = cli::MeasureHostSettings::standard();
  const bool python = language == MeasureLanguage::Python;
  if ((python ? settings.python : settings.ruby).empty()) {
    return "no " + language.valueName() + " interpreter";
  }
  // The two languages keep their module in different places: Python's at the top of the bindings
  // folder, Ruby's shared library in its ruby subfolder. Only the file's presence is tested;
  // nothing is loaded.
  const bool built = python ? fs::exists(settings.bindingsDir / "roriruveru.py")
                            : fs::exists(settings.bindingsDir / "ruby" / "roriruveru.so");
  if (!built) {
    return language.valueName() + " bindings not built in " + settings.bindingsDir.string();
  }
  return std::nullopt;
}

// Reads the command lines under /proc and matches by substring, so `argument` should be unusual
// enough to appear in no other process, the calling test included. Where /proc cannot be opened
// the answer is false.
bool anyProcessRuns(const std::string& argument) {
  boost::system::error_code ec;
  for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Processes are the entries named by a number; others, such as "self" or "meminfo", are passed
    // over.
    if (name.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    // A process may end between the listing and this read. The stream then yields no text, and the
    // entry does not match.
    std::ifstream in((it->path() / "cmdline").string());
    const std::string cmdline((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A process that ended or became a zombie after its command line was read does not count as
    // live.
    if (cmdline.find(argument) != std::string::npos && !processGone(std::stol(name))) {
      return true;
    }
  }
  return false;
}

bool processGone(long pid) {
  // Signal 0 delivers nothing and only asks whether the process could be signalled. A failure with
  // EPERM means it exists under another user, so ESRCH alone counts as gone.
  if (::kill(static_cast<pid_t>(pid), 0) != 0) {
    return errno == ESRCH;
  }
  // A zombie waits only for its parent (or init) to reap it.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The line has the form "42 (name) S 1 ...", and the name may itself hold blanks and brackets.
  // From the last ')' the state letter is two characters on: in "42 (a) b) Z 1" that finds the Z.
  const auto close = text.rfind(')');
  // The npos test comes first because npos + 2 wraps round to 1 and would pass the length test.
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

bool processGoneWithin(long pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The process is looked at before the clock, so a limit of zero still gets one look. Between
  // looks it sleeps 10 ms, so the answer may come slightly after the limit.
  while (!processGone(pid)) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace vantora::test
