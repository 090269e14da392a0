"""Runs one request on a Python measure in its own process:

    PYTHONPATH=<bindings dir> python3 <bindings dir>/measure_host.py <request.json>

It computes the measure's arguments, or runs it with the user's arguments,
and writes the answer as JSON to the request's result_path. It exits 0
whenever it wrote an answer, also one saying that the measure failed.
"""

import inspect
import json
import math
import os
import sys
import traceback
import types

# A measure folder stays as its author left it: no __pycache__ beside the script.
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))


if HERE not in sys.path:
    sys.path.insert(0, HERE)
import vantora  # noqa: E402
import roriruveru  # noqa: E402

MEASURE_BASES = {
    "ModelMeasure": vantora.measure.ModelMeasure,
    "EnergyPlusMeasure": vantora.measure.EnergyPlusMeasure,
    "ReportingMeasure": vantora.measure.ReportingMeasure,
}


class MeasureClassError(NameError):
    pass


def describe(error):
    return f"{type(error).__name__}: {error}"


def write_answer(path, answer):
    temporary = path + ".partial"
    with open(temporary, "w", encoding="utf-8") as output:
        json.dump(answer, output)
    os.replace(temporary, path)


def measure_class(request):
    script = request.get("script") or ""
    if not script:
        raise ValueError("The request names no measure script.")
    if not os.path.isfile(script):
        raise FileNotFoundError(f"The measure script '{script}' does not exist.")
    # A measure may import modules that lie beside it.
    script_dir = os.path.dirname(os.path.abspath(script))
    if script_dir not in sys.path:
        sys.path.insert(0, script_dir)
    module = types.ModuleType("measure")
    module.__file__ = script
    sys.modules["measure"] = module
    with open(script, encoding="utf-8") as source:
        exec(compile(source.read(), script, "exec"), module.__dict__)
    name = request.get("class_name") or ""
    cls = getattr(module, name, None) if name else None
    if not isinstance(cls, type):
        raise MeasureClassError(f"The measure script '{script}' defines no class named '{name}'.")
    base = MEASURE_BASES.get(request.get("measure_type"))
    if base is None:
        raise ValueError(f"Unknown measure type '{request.get('measure_type')}'.")
    if not issubclass(cls, base):
        raise TypeError(f"The class '{name}' is no {request.get('measure_type')}.")
    return cls


# The model the server loaded for its children, as (path, model): a child
# whose request names that file starts with it in memory, a copy of its own.
_held = None


def hold_model(path):
    global _held
    _held = None
    try:
        model = roriruveru.Model.load(path)
    except Exception:  # the server's output is its answers: nothing is printed
        return False
    if model is None:
        return False
    _held = (path, model)
    return True


def load_model(path):
    if _held is not None and _held[0] == path:
        return _held[1]
    model = roriruveru.Model.load(path)
    if model is None:
        raise OSError(f"The model '{path}' could not be loaded.")
    return model


def load_workspace(path):
    workspace = roriruveru.Workspace.load(path)
    if workspace is None:
        raise OSError(f"The input file '{path}' could not be loaded.")
    return workspace


def argument_source(request):
    """What the measure's arguments(...) is called with: the loaded model or workspace, an empty one without a path."""
    if request.get("measure_type") == "EnergyPlusMeasure":
        path = request.get("workspace_path")
        return load_workspace(path) if path else roriruveru.Workspace()
    path = request.get("model_path")
    return load_model(path) if path else roriruveru.Model()


def default_value(argument):
    kind = argument.typeName()
    if kind == "Boolean":
        return argument.defaultValueAsBool()
    if kind in ("Double", "Quantity"):
        return argument.defaultValueAsDouble()
    if kind == "Integer":
        return argument.defaultValueAsInteger()
    return argument.defaultValueAsString()


def describe_argument(argument):
    entry = {
        "name": argument.name(),
        "display_name": argument.displayName(),
        "description": argument.description() or "",
        "units": argument.units() or "",
        "type": argument.typeName(),
        "required": argument.required(),
        "model_dependent": argument.modelDependent(),
        "choice_values": list(argument.choiceValues()),
        "choice_display_names": list(argument.choiceValueDisplayNames()),
    }
    if argument.hasDefaultValue():
        entry["default_value"] = default_value(argument)
    return entry


def measure_arguments(measure, target):
    """Older reporting measures take no model in arguments()."""
    try:
        takes_target = len(inspect.signature(measure.arguments).parameters) > 0
    except (TypeError, ValueError):
        takes_target = True
    return measure.arguments(target) if takes_target else measure.arguments()


def arguments_answer(request):
    measure = measure_class(request)()
    arguments = measure_arguments(measure, argument_source(request))
    return {"ok": True, "arguments": [describe_argument(argument) for argument in arguments]}


def assign(argument, value):
    """Sets the user's value on the measure's own argument; None when its type takes it, else why not."""
    kind = argument.typeName()
    numeric = kind in ("Double", "Quantity")
    if isinstance(value, bool):
        accepted = kind == "Boolean" and argument.setValue(value)
    elif isinstance(value, int):
        accepted = (kind == "Integer" and argument.setValue(value)) or (numeric and argument.setValue(float(value)))
    elif isinstance(value, float):
        accepted = (numeric and argument.setValue(value)) or (
            kind == "Integer" and math.isfinite(value) and value == math.floor(value) and argument.setValue(int(value))
        )
    elif isinstance(value, str):
        accepted = kind != "Separator" and argument.setValue(value)
    else:
        accepted = False
    if accepted:
        return None
    return f"Argument '{argument.name()}' takes a {kind} value, not {json.dumps(value)}."


def user_arguments(arguments, given, runner):
    result = vantora.measure.VTArgumentMap()
    problems = []
    for argument in arguments:
        name = argument.name()
        result[name] = argument
        if given.get(name) is not None:
            problem = assign(argument, given[name])
            if problem:
                problems.append(problem)
        elif argument.required() and not argument.hasDefaultValue() and argument.typeName() != "Separator":
            problems.append(f"Required argument '{name}' has no value.")
    for name in given:
        if name not in result:
            runner.registerWarning(f"The measure has no argument named '{name}'; its value was ignored.")
    return result, problems


def prepare_report(request, runner):
    """A reporting measure reads the model and the engine's output and writes its report into its run folder."""
    model = load_model(request["model_path"]) if request.get("model_path") else None
    runner.lastModel = model
    runner.lastSqlFilePath = request.get("sql_path")
    if request.get("run_dir"):
        runner.runDir = request["run_dir"]
        os.chdir(request["run_dir"])
    return model


def save_output(request, kind, target):
    """Saves what the measure worked on; False when it is as it was loaded, and
    the caller keeps its own (writing and reading back a large model costs
    more than the measure)."""
    if kind == "ModelMeasure":
        path = request.get("output_model_path")
    elif kind == "EnergyPlusMeasure":
        path = request.get("output_workspace_path")
    else:
        return True
    if not path:
        return True
    if target.unchangedSinceLoad():
        return False
    if not target.save(path):
        raise OSError(f"The changed model could not be saved to '{path}'.")
    return True


# What a measure worked on goes only with the process: tearing down a large
# model would hold back the answer, and a served child ends without it.
_worked_on = []


def run_measure(request, runner):
    measure = measure_class(request)()
    kind = request.get("measure_type")
    if kind == "ModelMeasure":
        if not request.get("model_path"):
            raise ValueError("The request names no model to run on.")
        target = load_model(request["model_path"])
    elif kind == "EnergyPlusMeasure":
        if not request.get("workspace_path"):
            raise ValueError("The request names no input file to run on.")
        target = load_workspace(request["workspace_path"])
    else:
        target = prepare_report(request, runner)
    _worked_on.append(target)
    arguments = measure_arguments(measure, target)
    values, problems = user_arguments(arguments, request.get("arguments") or {}, runner)
    if problems:
        return {"error": "ValueError: " + " ".join(problems)}
    if kind == "ReportingMeasure":
        succeeded = measure.run(runner, values)
    else:
        succeeded = measure.run(target, runner, values)
    if not succeeded and not runner.errors:
        return {"error": "The measure reported failure without an error."}
    if not succeeded or runner.errors:
        return {}
    if runner.notApplicable:
        return {"ok": True, "result": "NA"}
    if not save_output(request, kind, target):
        return {"ok": True, "result": "Success", "unchanged": True}
    return {"ok": True, "result": "Success"}


def run_answer(request):
    runner = vantora.measure.MeasureRunner()
    answer = {"ok": False, "result": "Fail"}
    try:
        answer.update(run_measure(request, runner))
    except Exception as error:  # the measure's own code may raise anything
        traceback.print_exc()
        answer["error"] = describe(error)
    answer.update(
        {
            "info": runner.info,
            "warnings": runner.warnings,
            "errors": runner.errors,
            "initial_condition": runner.initialCondition,
            "final_condition": runner.finalCondition,
            "values": runner.values,
        }
    )
    return answer


def answer(request):
    try:
        action = request.get("action")
        if action == "arguments":
            return arguments_answer(request)
        if action == "run":
            return run_answer(request)
        raise ValueError(f"Unknown action '{action}'.")
    except Exception as error:
        traceback.print_exc()
        return {"ok": False, "error": describe(error)}


def main(argv):
    if len(argv) != 2:
        print("usage: measure_host.py <request.json>", file=sys.stderr)
        return 2
    try:
        with open(argv[1], encoding="utf-8") as source:
            request = json.load(source)
        result_path = request.get("result_path") if isinstance(request, dict) else None
        if not result_path:
            print("The request names no result_path.", file=sys.stderr)
            return 2
        write_answer(result_path, answer(request))
    except Exception as error:
        print(f"The request could not be answered: {describe(error)}", file=sys.stderr)
        return 2
    return 0


_prctl = None


def warm_up():
    """The SDK's first model, workspace and model file cost a fifth of a second
    each time, and so does ctypes; made once here, every forked child starts
    with them done. What is loaded by now is frozen out of the garbage
    collector, whose passes over it would copy it into each child."""
    import gc
    import tempfile

    global _prctl
    try:
        import ctypes

        _prctl = ctypes.CDLL(None).prctl
    except Exception:
        _prctl = None

    roriruveru.Workspace()
    model = roriruveru.Model()
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "warm.vtm")
        if model.save(path):
            roriruveru.Model.load(path)
    gc.collect()
    gc.freeze()


def served_child(request_path, working_dir, output_path):
    code = 2
    try:
        os.setpgid(0, 0)
        if _prctl is not None:
            _prctl(1, 9)  # PR_SET_PDEATHSIG, SIGKILL: never outlive the server
        log = os.open(output_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        os.dup2(log, 1)
        os.dup2(log, 2)
        os.close(log)
        null = os.open(os.devnull, os.O_RDONLY)
        os.dup2(null, 0)
        os.close(null)
        os.chdir(working_dir)
        code = main([sys.argv[0], request_path])
    except BaseException:
        traceback.print_exc()
    finally:
        try:
            sys.stdout.flush()
            sys.stderr.flush()
        finally:
            os._exit(code)


def serve(source, sink):
    """With the bindings loaded once, answers each request in a child of its
    own, forked from this process. The parent writes one line per request,
    "<request.json>\\t<working folder>\\t<output file>", and reads "pid <n>"
    once the child runs, then "exit <code>" or "signal <n>" once it ended.
    The child leads a process group of its own, so the parent can end it and
    what it started; its output goes to the output file. A line
    "hold\t<model file>" has the server load that model and keep it for the
    requests that name it; it answers "held" or "not held"."""
    warm_up()
    sink.write("ready\n")
    sink.flush()
    for line in source:
        parts = line.rstrip("\n").split("\t")
        if len(parts) == 2 and parts[0] == "hold":
            sink.write("held\n" if hold_model(parts[1]) else "not held\n")
            sink.flush()
            continue
        if len(parts) != 3:
            sink.write("refused\n")
            sink.flush()
            continue
        sys.stdout.flush()
        sys.stderr.flush()
        pid = os.fork()
        if pid == 0:
            served_child(*parts)
        try:
            os.setpgid(pid, pid)
        except OSError:
            pass  # the child set it already, or has ended
        sink.write(f"pid {pid}\n")
        sink.flush()
        _, status = os.waitpid(pid, 0)
        if os.WIFSIGNALED(status):
            sink.write(f"signal {os.WTERMSIG(status)}\n")
        else:
            sink.write(f"exit {os.WEXITSTATUS(status)}\n")
        sink.flush()
    return 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--serve"]:
        sys.exit(serve(sys.stdin, sys.stdout))
    sys.exit(main(sys.argv))
