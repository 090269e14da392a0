# Writes a small HTML report of the model's spaces into the run folder.
class HtmlReport < Vantora::Measure::ReportingMeasure
  def name
    'HTML Report'
  end

  # The older form, without the model.
  def arguments
    args = Vantora::Measure::VTArgumentVector.new
    title = Vantora::Measure::VTArgument.makeStringArgument('title', false)
    title.setDefaultValue('Spaces')
    args << title
    args
  end

  def run(runner, user_arguments)
    super(runner, user_arguments)
    return false unless runner.validateUserArguments(arguments, user_arguments)

    model = runner.lastModel
    return runner.registerError('No model to report on.') if model.nil?

    title = runner.getStringArgumentValue('title', user_arguments)
    rows = model.getSpaces.map do |space|
      type = space.spaceType
      "<li>#{space.nameString} (#{type.nil? ? 'no type' : type.nameString})</li>"
    end.join
    File.write('report.html', "<html><body><h1>#{title}</h1><ul>#{rows}</ul></body></html>\n")
    runner.registerValue('space_count', model.getSpaces.size)
    runner.registerValue('sql_given', !runner.lastSqlFilePath.nil?)
    runner.registerInfo("Wrote #{File.join(Dir.pwd, 'report.html')}.")
    true
  end
end

HtmlReport.new.registerWithApplication
